/*
 * Moves the card's measures between TConfiguracao and the parameter store, builds the card's
 * encoded text and draws a new code. Carrega and Grava go through the same six keys, so a value
 * written by one is what the other reads back.
 */
#include "access/cadastro_usuarios/cartao_identificacao.h"

#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"

#include <QRandomGenerator>

namespace cartaoIdentificacao {

namespace {

const QString kLarguraCartao = QStringLiteral("CONFIGCARTAOIDENT_LARGURA");
const QString kAlturaCartao = QStringLiteral("CONFIGCARTAOIDENT_ALTURA");
const QString kMargemSupCartao = QStringLiteral("CONFIGCARTAOIDENT_MARGEMSUP");
const QString kMargemInfCartao = QStringLiteral("CONFIGCARTAOIDENT_MARGEMINF");
const QString kMargemEsqCartao = QStringLiteral("CONFIGCARTAOIDENT_MARGEMESQ");
const QString kMargemDirCartao = QStringLiteral("CONFIGCARTAOIDENT_MARGEMDIR");

double valorCartao(const QString& chave)
{
    return TParametrosBO::getInstancia()->RetornaParaDiv(chave)->GetCampoFloat();
}

}  // namespace

TConfiguracao Carrega()
{
    TConfiguracao c;
    c.Largura = valorCartao(kLarguraCartao);
    c.Altura = valorCartao(kAlturaCartao);
    c.MargemSup = valorCartao(kMargemSupCartao);
    c.MargemInf = valorCartao(kMargemInfCartao);
    c.MargemEsq = valorCartao(kMargemEsqCartao);
    c.MargemDir = valorCartao(kMargemDirCartao);
    return c;
}

void Grava(const TConfiguracao& Configuracao)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const QString tipo = QStringLiteral("F");
    parametros->GravaParaDiv(kLarguraCartao, tipo, Configuracao.Largura);
    parametros->GravaParaDiv(kAlturaCartao, tipo, Configuracao.Altura);
    parametros->GravaParaDiv(kMargemSupCartao, tipo, Configuracao.MargemSup);
    parametros->GravaParaDiv(kMargemInfCartao, tipo, Configuracao.MargemInf);
    parametros->GravaParaDiv(kMargemEsqCartao, tipo, Configuracao.MargemEsq);
    parametros->GravaParaDiv(kMargemDirCartao, tipo, Configuracao.MargemDir);
}

QString TextoCartao(int Codigo, const QString& Login)
{
    // The width of 2 pads but never cuts: code 7 with login ANA gives 07$ANA, which encodes to
    // MDckQU5B.
    const QString texto = QStringLiteral("%1$%2").arg(Codigo, 2, 10, QLatin1Char('0')).arg(Login);
    return QString::fromLatin1(texto.toLatin1().toBase64());
}

int NovoCodigo(int Atual, const std::function<int()>& Sorteio)
{
    // bounded(100) excludes its limit, so the default draw gives 0 to 99.
    const auto sorteia = [&] { return Sorteio ? Sorteio() : QRandomGenerator::global()->bounded(100); };
    int codigo = sorteia();
    // Draws again until the code changes. A Sorteio that keeps returning Atual would never leave
    // this loop, so a caller's own draw has to vary.
    while (codigo == Atual)
        codigo = sorteia();
    return codigo;
}

}  // namespace cartaoIdentificacao
