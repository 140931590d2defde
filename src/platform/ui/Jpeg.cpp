#include "platform/ui/Jpeg.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace ui {

namespace {

Q_LOGGING_CATEGORY(lcJpeg, "dienvo.jpeg", QtWarningMsg)

// libjpeg's default error handler ends the process; a broken picture file must
// only leave the window without its picture, so errors jump back to the caller.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

extern "C" void OnJpegError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    qCDebug(lcJpeg) << "JPEG error:" << text;
    std::longjmp(err->jump, 1);
}

extern "C" void OnJpegMessage(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    qCDebug(lcJpeg) << "JPEG:" << text;
}

void InitErrors(ErrorManager &err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.output_message = OnJpegMessage;
}


const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

extern "C" void SourceInit(j_decompress_ptr) {}

extern "C" boolean SourceFill(j_decompress_ptr cinfo)
{
    // Truncated data: hand libjpeg an end marker so it finishes with what it has.
    WARNMS(cinfo, JWRN_JPEG_EOF);
    cinfo->src->next_input_byte = kEndOfImage;
    cinfo->src->bytes_in_buffer = 2;
    return TRUE;
}

extern "C" void SourceSkip(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr *src = cinfo->src;
    if (count > long(src->bytes_in_buffer)) {
        // The whole picture is in memory, so skipping past its end means it is cut short.
        src->bytes_in_buffer = 0;
        (*src->fill_input_buffer)(cinfo);
        return;
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
}

extern "C" void SourceTerm(j_decompress_ptr) {}

// Destination appending to a QByteArray.
struct ByteDestination {
    jpeg_destination_mgr pub;
    QByteArray *out;
    static constexpr int kChunk = 16384;
};

extern "C" void DestinationInit(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<ByteDestination *>(cinfo->dest);
    dest->out->resize(ByteDestination::kChunk);
    dest->pub.next_output_byte = reinterpret_cast<JOCTET *>(dest->out->data());
    dest->pub.free_in_buffer = size_t(dest->out->size());
}

extern "C" boolean DestinationEmpty(j_compress_ptr cinfo)
{
    // libjpeg calls this with the whole buffer full, whatever free_in_buffer says.
    auto *dest = reinterpret_cast<ByteDestination *>(cinfo->dest);
    const qsizetype used = dest->out->size();
    dest->out->resize(used + ByteDestination::kChunk);
    dest->pub.next_output_byte = reinterpret_cast<JOCTET *>(dest->out->data() + used);
    dest->pub.free_in_buffer = ByteDestination::kChunk;
    return TRUE;
}

extern "C" void DestinationTerm(j_compress_ptr cinfo)
{
    auto *dest = reinterpret_cast<ByteDestination *>(cinfo->dest);
    dest->out->resize(dest->out->size() - qsizetype(dest->pub.free_in_buffer));
}

// Adobe writes CMYK pictures with inverted ink values; either way the result
// is approximated without a colour profile.
QRgb CmykToRgb(int c, int m, int y, int k, bool inverted)
{
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// Everything touching libjpeg lives in this frame, so the jump on an error
// returns here and skips no C++ destructor; the picture is written through
// the pointer into the caller's frame.
bool DecodeInto(jpeg_decompress_struct &cinfo, ErrorManager &err, jpeg_source_mgr &src, QImage *image)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    cinfo.src = &src;
    jpeg_read_header(&cinfo, TRUE);

    bool cmyk = false;
    bool adobeInverted = false;
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo.out_color_space = JCS_CMYK;
        cmyk = true;
        adobeInverted = cinfo.saw_Adobe_marker;
        break;
    default:
        cinfo.out_color_space = JCS_RGB;
        break;
    }
    jpeg_start_decompress(&cinfo);

    const int width = int(cinfo.output_width);
    const int height = int(cinfo.output_height);
    const int components = cinfo.output_components;
    if (width <= 0 || height <= 0)
        return false;
    const QImage::Format format = components == 1 ? QImage::Format_Grayscale8
                                  : components == 3 ? QImage::Format_RGB888
                                                    : QImage::Format_RGB32;
    *image = QImage(width, height, format);
    if (image->isNull())
        return false;
    // Taken from libjpeg's own pool, so an error jump leaks nothing.
    JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                           JPOOL_IMAGE, JDIMENSION(width * components), 1)
                              : nullptr;

    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = cmyk ? cmykRow[0] : reinterpret_cast<JSAMPROW>(image->scanLine(y));
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            break;
        if (cmyk) {
            auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
            const JSAMPLE *p = cmykRow[0];
            for (int x = 0; x < width; ++x, p += 4)
                line[x] = CmykToRgb(p[0], p[1], p[2], p[3], adobeInverted);
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

bool EncodeFrom(jpeg_compress_struct &cinfo, ErrorManager &err, ByteDestination &dest,
                const QImage &image, int quality)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_compress(&cinfo);
    cinfo.dest = &dest.pub;
    const bool gray = image.format() == QImage::Format_Grayscale8;
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = gray ? 1 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, qBound(0, quality, 100), TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            reinterpret_cast<const JSAMPLE *>(image.constScanLine(int(cinfo.next_scanline))));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray &data)
{
    // Every JPEG starts with the SOI marker; anything else is not worth a decoder.
    if (data.size() < 4 || uchar(data[0]) != 0xFF || uchar(data[1]) != 0xD8)
        return {};

    jpeg_decompress_struct cinfo{};
    ErrorManager err;
    InitErrors(err);
    cinfo.err = &err.pub;

    jpeg_source_mgr src{};
    src.next_input_byte = reinterpret_cast<const JOCTET *>(data.constData());
    src.bytes_in_buffer = size_t(data.size());
    src.init_source = SourceInit;
    src.fill_input_buffer = SourceFill;
    src.skip_input_data = SourceSkip;
    src.resync_to_restart = jpeg_resync_to_restart;
    src.term_source = SourceTerm;

    QImage image;
    const bool ok = DecodeInto(cinfo, err, src, &image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok)
        return {};
    // One format for every caller: painting RGB32 needs no conversion later.
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage LoadJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcJpeg) << "cannot open picture" << path;
        return {};
    }
    return DecodeJpeg(file.readAll());
}

QByteArray EncodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    QImage input;
    if (image.format() == QImage::Format_Grayscale8) {
        input = image;
    } else if (image.hasAlphaChannel()) {
        // JPEG has no transparency; see-through parts come out white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        input = flat.convertToFormat(QImage::Format_RGB888);
    } else {
        input = image.convertToFormat(QImage::Format_RGB888);
    }

    QByteArray out;
    jpeg_compress_struct cinfo{};
    ErrorManager err;
    InitErrors(err);
    cinfo.err = &err.pub;
    ByteDestination dest{};
    dest.out = &out;
    dest.pub.init_destination = DestinationInit;
    dest.pub.empty_output_buffer = DestinationEmpty;
    dest.pub.term_destination = DestinationTerm;

    const bool ok = EncodeFrom(cinfo, err, dest, input, quality);
    jpeg_destroy_compress(&cinfo);
    if (!ok)
        return {};
    return out;
}

}  // namespace ui
