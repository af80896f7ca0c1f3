/*
 * Raises and reads the program's failures, each carrying its message, a UTF-8 copy for what() and
 * the call stack.
 */
#include "core/funcoes/excecao.h"

#include <QStringList>
#include <execinfo.h>

namespace {

QString capturarPilha()
{
    void* quadros[48];
    const int n = backtrace(quadros, 48);
    char** simbolos = backtrace_symbols(quadros, n);
    QStringList linhas;
    // The first two frames are this helper and the constructor.
    for (int i = 2; i < n; ++i)
        linhas << (simbolos ? QString::fromLocal8Bit(simbolos[i]) : QString::number(quintptr(quadros[i]), 16));
    // backtrace_symbols returns one block for all the strings, so a single free is enough.
    free(simbolos);
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace

// Members are filled in declaration order: utf8_ needs mensagem_ to be set already.
EMovanta::EMovanta(QString mensagem)
    : mensagem_(std::move(mensagem)), utf8_(mensagem_.toUtf8()), pilha_(capturarPilha())
{
}

QString MensagemDe(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return m->Message();
    return QString::fromUtf8(e.what());
}

void ErroIndiceLista(int Indice)
{
    throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Indice));
}
