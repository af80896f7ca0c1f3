#include "platform/biblioteca_dinamica.h"

#include <QLibrary>

namespace plataforma {

int BlockInput(int)
{
    return 0;
}

namespace {

// The stand-ins of the libraries this machine lacks.
QFunctionPointer substituta(const QString& Biblioteca, const QString& Funcao)
{
    if (Biblioteca.compare(QStringLiteral("USER32.DLL"), Qt::CaseInsensitive) == 0
        && Funcao == QStringLiteral("BlockInput"))
        return reinterpret_cast<QFunctionPointer>(&BlockInput);
    return nullptr;
}

bool bibliotecaSubstituida(const QString& Biblioteca)
{
    return Biblioteca.compare(QStringLiteral("USER32.DLL"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool FCarregaFuncaoDll(const QString& Biblioteca, const QString& Funcao, QFunctionPointer& Endereco)
{
    Endereco = nullptr;
    if (bibliotecaSubstituida(Biblioteca)) {
        Endereco = substituta(Biblioteca, Funcao);
        return Endereco != nullptr;
    }
    // The QLibrary object does not unload the library when it goes.
    QLibrary biblioteca(Biblioteca);
    if (!biblioteca.load())
        return false;
    Endereco = biblioteca.resolve(Funcao.toLatin1().constData());
    return Endereco != nullptr;
}

}  // namespace plataforma
