/*
 * Loads a return file into lines and copies the ones in use into named fields while the object is
 * built. The base constructor loads the file and reads the common fields; each derived constructor
 * then reads its own, so the overrides do not call the base version.
 */
#include "nfse/g2ka/arquivo_retorno_g2ka.h"

#include "core/funcoes/excecao.h"
#include "platform/win1252.h"

#include <QFile>

TClasseRetornoPadrao::TClasseRetornoPadrao(const QString& Arquivo) : arquivo_(Arquivo)
{
    CarregaArquivo();
    // Qualified because a virtual call here could not reach a derived override anyway.
    TClasseRetornoPadrao::LerCampos();
}

void TClasseRetornoPadrao::CarregaArquivo()
{
    QFile f(arquivo_);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(arquivo_, f.errorString()));
    QString texto = plataforma::win1252::decodificar(f.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    linhas_ = texto.split(QLatin1Char('\n'));
    // The final line end leaves an empty last piece, which is not a line.
    if (!linhas_.isEmpty() && linhas_.last().isEmpty())
        linhas_.removeLast();
}

QString TClasseRetornoPadrao::ValorLinha(int Indice) const
{
    if (Indice < 0 || Indice >= linhas_.size())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(Indice));
    const QString& linha = linhas_.at(Indice);
    const qsizetype barra = linha.indexOf(QLatin1Char('|'));
    return barra < 0 ? linha : linha.mid(barra + 1);
}

void TClasseRetornoPadrao::LerCampos()
{
    Linha0 = ValorLinha(0);
    Linha3 = ValorLinha(3);
    Linha4 = ValorLinha(4);
    Linha2 = ValorLinha(2);
    Linha11 = ValorLinha(11);
    Linha9 = ValorLinha(9);
    Linha10 = ValorLinha(10);
    Linha8 = ValorLinha(8);
}

void TClasseRetornoEnv::LerCampos()
{
    Extra.clear();
    Linha15 = ValorLinha(15);
    Linha17 = ValorLinha(17);
}

void TClasseRetornoCanc::LerCampos()
{
    Linha5 = ValorLinha(5);
    Linha14 = ValorLinha(14);
    Linha15 = ValorLinha(15);
}
