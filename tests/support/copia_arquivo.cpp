/*
 * Tries the copy inside the kernel first and turns to QFile::copy when any step of it fails.
 */
#include "support/copia_arquivo.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool copiaNoNucleo(const QString& Origem, const QString& Destino)
{
    const int origem = ::open(QFile::encodeName(Origem).constData(), O_RDONLY | O_CLOEXEC);
    if (origem < 0)
        return false;
    struct stat dados {};
    if (::fstat(origem, &dados) != 0) {
        ::close(origem);
        return false;
    }
    // O_EXCL refuses an existing file, so the unlink below can only remove one created here.
    const int destino =
        ::open(QFile::encodeName(Destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, dados.st_mode & 0777);
    if (destino < 0) {
        ::close(origem);
        return false;
    }
    off_t restante = dados.st_size;
    while (restante > 0) {
        // One call may copy less than asked; the null offsets make both file positions advance, so
        // the next call continues from there.
        const ssize_t copiados = ::copy_file_range(origem, nullptr, destino, nullptr, static_cast<size_t>(restante), 0);
        if (copiados <= 0)
            break;
        restante -= copiados;
    }
    ::close(origem);
    ::close(destino);
    // A partial file must go, since QFile::copy does not overwrite and the fallback would fail.
    if (restante != 0)
        ::unlink(QFile::encodeName(Destino).constData());
    return restante == 0;
}

}  // namespace

bool copiarArquivo(const QString& Origem, const QString& Destino)
{
    if (QFile::exists(Destino))
        return false;
    return copiaNoNucleo(Origem, Destino) || QFile::copy(Origem, Destino);
}
