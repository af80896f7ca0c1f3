/*
 * Supplies the city tests with one complete RPS that they adapt by overwriting or blanking fields.
 * Its values are repeated in expected texts and golden files, so a change here reaches several
 * tests.
 */
#pragma once

// An RPS of the NFS-e tests, complete for every city: its number as the
// invoice's (eight digits, series "A"), customer 00000007, a service of
// 250.00 at 5 % in Natal (2408102).
#include "model/fiscal/emissao/obj_rps.h"

#include <memory>

// The caller owns the new RPS and may change it before handing it to a generator.
inline std::unique_ptr<TObjRPS> rpsDeTeste(const QString& Numero)
{
    auto r = std::make_unique<TObjRPS>();
    r->CodCliente = QStringLiteral("00000007");
    // The number 15 becomes 00000015 for the invoice, while the RPS keeps 15.
    r->NumNF = Numero.rightJustified(8, QLatin1Char('0'));
    r->SerieNF = QStringLiteral("A");
    r->SetNumeroRPS(Numero);
    r->SetSerieRPS(QStringLiteral("NF"));
    r->SetTipoRPS(QStringLiteral("1"));
    r->SetDataEmissao(QStringLiteral("2026-03-10T10:20:30"));
    r->SetStatusRPS(QStringLiteral("1"));
    r->SetValorServicos(QStringLiteral("250.00"));
    r->SetBaseCalculo(QStringLiteral("250.00"));
    // Must agree with the base and the rate: 250.00 x 0.05 = 12.50.
    r->SetValorIss(QStringLiteral("12.50"));
    r->SetAliquota(QStringLiteral("0.05"));
    r->SetIssRetido(QStringLiteral("2"));
    r->SetItemListaServico(QStringLiteral("01.07"));
    r->SetCodigoTributacaoMunicipio(QStringLiteral("010701"));
    r->SetDiscriminacao(QStringLiteral("2 CONSERTO"));
    r->SetCodigoMunicipioServico(QStringLiteral("2408102"));
    r->SetCodigoMunicipioPrestador(QStringLiteral("2408102"));
    r->SetCPFTomador(QStringLiteral("12345678909"));
    // The accents here and in the address are deliberate input for the tests of accent removal.
    r->SetRazaoSocialTomador(QStringLiteral("JOÃO DA CONCEIÇÃO"));
    r->SetEnderecoTomador(QStringLiteral("RUA DAS AÇUCENAS"));
    r->SetNumeroTomador(QStringLiteral("10"));
    r->SetBairroTomador(QStringLiteral("CENTRO"));
    r->SetCodigoMunicipioTomador(QStringLiteral("2408102"));
    r->SetUFTomador(QStringLiteral("RN"));
    r->SetCEPTomador(QStringLiteral("59000000"));
    return r;
}
