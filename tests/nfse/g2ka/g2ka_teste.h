/*
 * Prepares the database and sample data that tests of the G2KA text files build on. SetUp points
 * branch 01 at its municipality and at a temporary folder, so generated files land below that
 * folder and vanish with the fixture. The rps method supplies an invoice whose values are chosen
 * to need cleaning or conversion, and arquivoEnvio gives the file name that this invoice must
 * produce.
 */
#pragma once

// The branch of the G2KA tests: branch 01 in Belo Horizonte (3106200),
// issuing through G2KA into a folder of its own, and an RPS of invoice
// 00000123 "A" with every group filled.

#include "model/fiscal/emissao/obj_rps.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

class TesteG2KA : public TesteComConexao {
protected:
    // Built as a member, so the session for branch 01 exists before SetUp runs.
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    QTemporaryDir pasta;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', "
                       "'BELO HORIZONTE', 'MG', '3106200')");
        // The branch has no municipality code of its own here; 3106200 is reached through
        // CODCIDADE 00010.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', CODCIDADE = '00010' WHERE CODEMPRESA = '01'");
        // Standard 0 and municipal taxation 1 are the starting point; derived tests update this
        // single row to reach the other layouts.
        banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, INTEGG2KA, "
                                      "UTILIZAOFFLINEG2KA, CAMINHOG2KA, PADRAO, TRIBUTMUNICIPIO) VALUES ('01', '2', "
                                      "'S', 'N', '%1', 0, 1)")
                           .arg(pasta.path()));
    }

    QString remessa() const { return pasta.path() + QStringLiteral("/Remessa/"); }
    QString retorno() const { return pasta.path() + QStringLiteral("/Retorno/"); }

    // Returns an empty array both for a file that cannot be opened and for an empty one, so
    // compare with the expected content instead of testing for emptiness.
    static QByteArray conteudo(const QString& Arquivo)
    {
        QFile f(Arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Each call builds a new object that the caller owns, so a test may change fields without
    // affecting another.
    static std::unique_ptr<TObjRPS> rps()
    {
        auto r = std::make_unique<TObjRPS>();
        r->NumNF = QStringLiteral("00000123");
        r->SerieNF = QStringLiteral("A");
        r->SetNumeroRPS(QStringLiteral("123"));
        r->SetSerieRPS(QStringLiteral("NF"));
        r->SetTipoRPS(QStringLiteral("1"));
        r->SetDataEmissao(QStringLiteral("2024-03-05T08:09:10"));
        r->SetNaturezaOperacao(QStringLiteral("1"));
        r->SetOptanteSimplesNacional(QStringLiteral("1"));
        r->SetIssRetido(QStringLiteral("2"));
        r->SetItemListaServico(QStringLiteral("01.07"));
        r->SetCodigoCNAE(QStringLiteral("6201501"));
        r->SetCodigoTributacaoMunicipio(QStringLiteral("010701"));
        // The line break and the dollar sign are there to be cleaned: the send file must show
        // CONSERTO DE S PC.
        r->SetDiscriminacao(QStringLiteral("CONSERTO\r\nDE $ PC"));
        r->SetCodigoMunicipioServico(QStringLiteral("3106200"));
        r->SetNomeMunicipioFilial(QStringLiteral("BELO HORIZONTE"));
        r->SetCNPJPrestador(QStringLiteral("12345678000195"));
        r->SetInscricaoMunicipalPrestador(QStringLiteral("998877"));
        r->SetRazaoSocialPrestador(QStringLiteral("PRESTADORA LTDA"));
        r->SetDDDPrestador(QStringLiteral("31"));
        r->SetTelefonePrestador(QStringLiteral("3333-4444"));
        r->SetCodigoMunicipioPrestador(QStringLiteral("3106200"));
        r->SetEnderecoPrestador(QStringLiteral("AV AFONSO PENA"));
        r->SetValorServicos(QStringLiteral("250.00"));
        r->SetBaseCalculo(QStringLiteral("250.00"));
        // The amounts agree with each other: 250.00 at a rate of 0.05 gives 12.50.
        r->SetValorIss(QStringLiteral("12.50"));
        r->SetAliquota(QStringLiteral("0.05"));
        r->SetValorLiquidoNfse(QStringLiteral("250.00"));
        r->SetCPFTomador(QStringLiteral("12345678909"));
        r->SetInscricaoMunicipalTomador(QStringLiteral("5555"));
        r->SetRazaoSocialTomador(QStringLiteral("JOÃO DA CONCEIÇÃO"));
        r->SetEnderecoTomador(QStringLiteral("RUA DAS AÇUCENAS"));
        r->SetNumeroTomador(QStringLiteral("10"));
        r->SetBairroTomador(QStringLiteral("CENTRO"));
        r->SetCodigoMunicipioTomador(QStringLiteral("3106200"));
        r->SetUFTomador(QStringLiteral("MG"));
        r->SetCEPTomador(QStringLiteral("30100000"));
        r->SetNomeMunicipioCliente(QStringLiteral("BELO HORIZONTE"));
        r->SetTelefoneTomador(QStringLiteral("31-3333-4444"));
        r->SetEmailTomador(QStringLiteral("joao@x.com"));
        // Item amounts use the Brazilian notation, unlike the totals above: 1,5 times 1.234,56 is
        // 1.851,84, and the file must show 1.5, 1234.56 and 1851.84.
        r->Itens.append({QStringLiteral("CONSERTO\r\nPC"), QStringLiteral("1,5"), QStringLiteral("1.234,56"),
                         QStringLiteral("1.851,84"), QStringLiteral("UN")});
        return r;
    }

    // The send file of the test RPS.
    static QString arquivoEnvio(const QString& Remessa)
    {
        // Built from the sample data: 31 as in municipality 3106200, 2403 for March 2024, the
        // CNPJ, the series padded to 0000A and the number padded to fifteen digits. Changing any
        // of these in rps or SetUp changes the name.
        return Remessa + QStringLiteral("Env_NFSe312403123456780001950000A000000000000123.txt");
    }
};
