/*
 * Runs complete NFS-e issues and cancellations through TClassGeraXMLNFSeBH and checks what reached
 * the city and what stayed in the database. A test scripts the city or the signer first, builds a
 * generator, fills it with adicionaNotas and calls ProcessarEmissao, which signs, sends, consults
 * and stores within that one call. The outcome is then read from the documents the city recorded,
 * from the rows of LOTENFSE, COMPLNFSE and NFSAIDC, and from the fixture's lists of waits and
 * queued documents. The batch rows' STATUS carries the result: 2 sent, 3 with errors, 5 issued, 6
 * cancelled, 7 out of the batch.
 */
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/esquemas_nfse.h"
#include "emissao_nfse_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The standard city's issue end to end: the generator writes and signs the
// requests through the signer stand-in, which carries them to the fake city
// on the fake authority's HTTPS server; the answers land in the batch rows,
// the invoices and the synchronisation queue. No real waits: the waiter is
// replaced and counts.

namespace teste_nfse_engine_generator_emissao_nfse_bh_test {

namespace {

using ::testing::HasSubstr;

class EmissaoNFSeBH : public TesteEmissaoNFSe {
protected:
    void configuraCidade() override
    {
        // The folder name is appended with no separator, so this relies on FDiretorioExecutavel()
        // ending in one.
        esquemasNFSe::instalaEsquemasCidade(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
        gravaParanfse(0, cidade->urlNFSe());
    }
};

// Three RPS still fit the direct GerarNfse request, whose answer already brings the NFS-e; the
// next test shows that a fourth moves the batch to RecepcionarLoteRps.
TEST_F(EmissaoNFSeBH, TresRPSSaoEmitidosDeUmaVezComAssinaturasQueConferem)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 3);
    ASSERT_NO_THROW(gerador.ProcessarEmissao());

    const QStringList envios = cidade->documentosNFSe(QStringLiteral("GerarNfse"));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).isEmpty());
    EXPECT_THAT(envios[0].toStdString(), HasSubstr("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"));
    int total = 0;
    // Four signatures for three RPS: one on each RPS and one on the batch. The return value counts
    // those that verify and total those found, so checking both also catches an extra signature
    // that does not verify.
    EXPECT_EQ(assinaturasQueConferem(envios[0].toUtf8(), cidade->clienteCertificado(), total), 4);
    EXPECT_EQ(total, 4);

    // coluna joins the values it reads with commas, so a single "5" from DISTINCT means that no
    // row of the batch has another status.
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'"), QStringLiteral("5"));
    // Ordering by NUMNF ties each number to its own invoice: the right three numbers stored
    // against the wrong invoices would fail here.
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01' ORDER BY NUMNF"),
              QStringList({cidade->nfseDoRps(QStringLiteral("1")), cidade->nfseDoRps(QStringLiteral("2")),
                           cidade->nfseDoRps(QStringLiteral("3"))})
                  .join(QLatin1Char(',')));
    EXPECT_EQ(sincronizacao.fila.size(), 3);
    EXPECT_TRUE(esperas.isEmpty());
    // The batch as signed and sent is kept with its protocol; the city's
    // NFS-e as the city wrote them.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE WHERE PROTOCOLO STARTING WITH 'PROT' AND LOTERPSASSINADO "
                     "CONTAINING 'SignatureValue' AND RETORNOXML IS NULL"),
              QStringLiteral("1"));
    EXPECT_THAT(coluna("SELECT NFSEGERADA FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(),
                HasSubstr("<CodigoVerificacao>"));
}

// With four RPS the send gives no NFS-e yet; the numbers come from one ConsultarLoteRps made after
// a 15 s wait. No GerarNfse may go out as well, or the same RPS would be issued twice.
TEST_F(EmissaoNFSeBH, QuatroRPSVaoEmLoteQueEConsultadoDepoisDeEnviado)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 4);
    ASSERT_NO_THROW(gerador.ProcessarEmissao());

    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 1);
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("GerarNfse")).isEmpty());
    // Sent (2) while the city works on it, then issued.
    EXPECT_EQ(esperas, QList<int>({15000}));
    EXPECT_EQ(statusNasEsperas, QStringList({QStringLiteral("2")}));
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'"), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE STARTING WITH '2024'"), QStringLiteral("4"));
    EXPECT_EQ(sincronizacao.fila.size(), 4);
}

// Validates the fake city's own answers against the published schema, so that the other tests do
// not rest on answers a real city could not give. The three answers are the batch's receipt, its
// consultation and the cancellation.
TEST_F(EmissaoNFSeBH, RespostasDaCidadeSeguemOLeiauteVersao1)
{
    {
        // This generator is gone before the cancellation starts, so the second one has only the
        // stored rows to work from.
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 4);
        gerador.ProcessarEmissao();
    }
    cidade->definirCidade(QStringLiteral("CancelarNfse"), {QStringLiteral("E79")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                     QStringLiteral("A"), {});
    const QStringList respostas = cidade->respostasNFSe();
    ASSERT_EQ(respostas.size(), 3);
    auto& esquemas = esquemasNFSe::TEsquemas::instancia();
    const QString publicado = QDir(esquemasNFSe::pastaPublicada()).filePath(QStringLiteral("nfse_v1.xsd"));
    // The validator returns its messages as text, empty when the document is valid; comparing as
    // std::string keeps a failure readable in the test's output.
    for (const QString& r : respostas)
        EXPECT_EQ(esquemas.erros(r.toUtf8(), publicado).toStdString(), "") << r.toStdString();
    // An E79 answer counts as cancelled.
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
}

TEST_F(EmissaoNFSeBH, CancelamentoConfirmadoMarcaONFSeCancelado)
{
    {
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 1);
        gerador.ProcessarEmissao();
    }
    // adicionaNotas numbers invoices from 11 unless told otherwise, so RPS 1 belongs to invoice
    // 00000011, the one named in the cancellation below.
    const QString nfse = cidade->nfseDoRps(QStringLiteral("1"));
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {}));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
    EXPECT_THAT(coluna("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(),
                HasSubstr("<DataHoraCancelamento>"));
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("CancelarNfse"));
    ASSERT_EQ(pedidos.size(), 1);
    int total = 0;
    // A cancellation request carries one signature, unlike an issue, where the RPS and the batch
    // are signed separately.
    EXPECT_EQ(assinaturasQueConferem(pedidos[0].toUtf8(), cidade->clienteCertificado(), total), 1);
    EXPECT_THAT(sincronizacao.fila.last().toStdString(), HasSubstr("/1 01 00000011-A"));
    // A cancelled NFS-e is not sent again.
    gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {});
    // The repeated call returns quietly and the count stays at 1; the MOC generator raises an
    // exception in the same situation.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).size(), 1);
}

// The rate check reports its difference only after the NFS-e is stored. The exception therefore
// does not mean that the issue failed: the batch must stay at 5 and the invoice must keep its
// number, because the city has already issued the document.
TEST_F(EmissaoNFSeBH, AliquotaDiferenteDaCidadeMantemONFSeEANota)
{
    cidade->definirAliquotaCidade(QStringLiteral("0.03"));
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    // The item row gives the invoice a rate of 5, in percent, while the city was set to 0.03, a
    // fraction that stands for 3 percent; that is the difference the message reports.
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, ALIQISS) VALUES "
                   "('01', '00000011', 'A', '000001', 1, '0000', 5)");
    try {
        gerador.ProcessarEmissao();
        // Reached only if nothing was thrown; without it a call that wrongly succeeds would skip
        // the catch block and pass.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro"));
    }
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC"), cidade->nfseDoRps(QStringLiteral("1")));
}

TEST_F(EmissaoNFSeBH, CertificadoA3AssinaEEnviaDeUmaVezOuRelataOPinCancelado)
{
    // The A3 flag is kept both with the certificate and in the NF-e parameters, and both are set
    // before the generator is built.
    banco.executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    {
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 2);
        ASSERT_NO_THROW(gerador.ProcessarEmissao());
    }
    // The engine signs nothing itself; the signer signs every RPS and the
    // batch as it sends.
    const QStringList envios = cidade->documentosNFSe(QStringLiteral("GerarNfse"));
    ASSERT_EQ(envios.size(), 1);
    int total = 0;
    // Two RPS plus the batch make three signatures, the same rule as for a certificate the engine
    // uses itself.
    EXPECT_EQ(assinaturasQueConferem(envios[0].toUtf8(), cidade->clienteCertificado(), total), 3);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("5"));

    // Changes how the signer answers from here on, so it has to come after the successful issue
    // above.
    cartaoComPinCancelado();
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    // Numbering starts at 21 because invoices 11 and 12 are already stored by the first issue.
    adicionaNotas(gerador, 1, 21);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar o XML da NFS-e: A operação foi cancelada pelo usuário."));
    }
    // Still the one request of the first issue: a cancelled PIN sends nothing to the city.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("GerarNfse")).size(), 1);
}

// A refusal is a definite answer, so the request is not repeated as it is after silence. The error
// text stays in COMPLNFSE while the RPS leave the batch, and no invoice receives a number.
TEST_F(EmissaoNFSeBH, RecusaDaCidadeGuardaOsErrosEExcluiOLote)
{
    cidade->definirCidade(QStringLiteral("GerarNfse"), {QStringLiteral("E160")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Compared whole, to fix how the message is layered: the issue's prefix, the
        // transmission's prefix, then the city's code and text closed by a carriage return.
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro "
                                              "foi encontrado: E160 - Recusa E160 da prefeitura\r"));
    }
    EXPECT_EQ(coluna("SELECT LISTAERROS FROM COMPLNFSE").trimmed(), QStringLiteral("E160 - Recusa E160 da prefeitura"));
    // The error list set status 3; the RPS without document then left the
    // batch.
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("7"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeBH, CidadeEmSilencioDezVezesAvisaQueNaoHouveComunicacao)
{
    cidade->definirCidade(QStringLiteral("GerarNfse"), {QStringLiteral("silencio")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("Ao transmitir o lote, o seguinte erro foi encontrado: Não houve comunicação com a "
                              "prefeitura.\rPossibilidades de correção, avaliar:\r1. Se a internet"));
    }
    // Silence is retried by sending the request again, ten times in all, with one 15 s wait for
    // each send. In parentheses QList<int>(10, 15000) means ten elements of 15000; in braces it
    // would be a list of two numbers.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("GerarNfse")).size(), 10);
    EXPECT_EQ(esperas, QList<int>(10, 15000));
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("7"));
}

// The counterpart of the refusal test: a failure after the send leaves rows with status 7, whereas
// one before it must leave no row in either batch table.
TEST_F(EmissaoNFSeBH, FalhaAntesDoEnvioNaoDeixaLinhasDoLote)
{
    // The signer cannot open the certificate: the batch is never signed.
    qputenv("MOVANTA_SENHA_CERTIFICADO", "errada");
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Two separate searches, one for the issue's prefix and one for the signer's reason, leave
        // the text between them free to change.
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gerar o XML da NFS-e: "));
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("não encontrado ou senha inválida"));
    }
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE"), QStringLiteral("0"));
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("GerarNfse")).isEmpty());
}

// A signer that is missing, or that ends without signing, stops the issue
// before the batch is stored: nothing goes to the city and no invoice gets an
// NFS-e.
TEST_F(EmissaoNFSeBH, AssinadorAusenteOuQueNaoAssinaNaoDeixaOLoteSair)
{
    struct Caso {
        const char* nome;
        QByteArray programa;  // empty: no signer at all
        const char* mensagem;
    };
    const Caso casos[] = {
        {"ausente", {}, "Não foi possível executar o assinador da NFS-e: "},
        {"termina sem assinar", "#!/bin/sh\necho 'Falha ao abrir o arquivo'\nexit 3\n",
         "O assinador da NFS-e não assinou o XML (InfRps): Falha ao abrir o arquivo"},
    };
    // Each case takes its own range, 11 and 12 and then 21 and 22, so that its invoices do not
    // meet those of the case before.
    int primeira = 11;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removed on every pass: with an empty programa nothing takes its place, otherwise the
        // script below becomes the signer.
        QFile::remove(FAssinadorNFSe());
        if (!caso.programa.isEmpty()) {
            QFile f(FAssinadorNFSe());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(caso.programa);
            f.close();
            // Without the execute permission the script could not start, and the second case would
            // end like the first instead of reporting the text the script prints.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 2, primeira);
        primeira += 10;
        try {
            gerador.ProcessarEmissao();
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gerar o XML da NFS-e: "));
            EXPECT_THAT(e.Message().toStdString(), HasSubstr(caso.mensagem));
        }
        EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE"), QStringLiteral("0"));
        EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE"), QStringLiteral("0"));
        EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
        EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("GerarNfse")).isEmpty());
    }
}

// A queue that refuses its second document.
class SincronizacaoQueRecusa final : public ISincronizacaoNF {
public:
    // Takes over the registry and remembers the queue that was there. The registry holds a plain
    // pointer to this object, so the destructor has to put the former queue back before the object
    // goes away; nested replacements must end in reverse order.
    SincronizacaoQueRecusa() { anterior_ = Registro<ISincronizacaoNF>::registrar(this); }
    ~SincronizacaoQueRecusa() override { Registro<ISincronizacaoNF>::registrar(anterior_); }
    void AdicionaFilaSincronizacao(TSQLConnection*, const TDocumentoSincronizacaoNF&) override
    {
        // The first document is accepted, so the failure arrives when part of the batch has
        // already been handled.
        if (++documentos == 2)
            throw Exception(QStringLiteral("Fila indisponível"));
    }
    void IniciaSincronizacao() override {}
    int documentos = 0;

private:
    ISincronizacaoNF* anterior_;
};

TEST_F(EmissaoNFSeBH, FalhaAoGuardarONFSeNaoDeixaNumerosPelaMetade)
{
    // Declared before the generator and therefore destroyed after it, so the refusing queue stays
    // registered for the generator's whole life.
    const SincronizacaoQueRecusa recusa;
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gravar NFS-e gerada no banco: Fila indisponível"));
    }
    // The first RPS had passed the queue before the second failed, yet neither table keeps a
    // number: the numbers of a batch are stored together or not at all.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeBH, RPSSemNotaGuardaSeuNFSeSemEntrarNaFila)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    // Index 1 is the second RPS. Its invoice number is cleared after adicionaNotas has filled it
    // in and before the issue reads it.
    gerador.Lotes().Lote(0).RPS(1).NumNF.clear();
    ASSERT_NO_THROW(gerador.ProcessarEmissao());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE WHERE NUMERONFSE IS NOT NULL AND STATUS = 5"), QStringLiteral("2"));
    // Both RPS keep their NFS-e in the batch rows, but only the one with an invoice has something
    // to synchronise.
    EXPECT_EQ(sincronizacao.fila.size(), 1);
}

}  // namespace

}  // namespace teste_nfse_engine_generator_emissao_nfse_bh_test
