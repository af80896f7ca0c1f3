/*
 * Builds a complete branch in a temporary database and program folder, then lets a derived fixture
 * issue invoices with whichever generator it names. SetUp starts the fake city, puts certificate
 * and signer in place, calls configuraCidade for the provider's own data and selects the branch
 * last. A test then calls emite, which queues RPS through adicionaNotas and runs the issue, and
 * inspects the result through coluna and status. Waits asked for during the issue land in esperas
 * and statusNasEsperas. The free function checks the XML signatures of a document independently of
 * the fixture.
 */
#pragma once

// The fixture of the NFS-e issue tests end to end: the generator writes and
// signs the requests through the signer stand-in, which carries them to the
// fake city on the fake authority's HTTPS server.

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/sincronizacao_nfse_falsa.h"
#include "rps_teste.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

// Every signature of the document checks against the certificate.
inline int assinaturasQueConferem(const QByteArray& Documento, const QString& CertificadoPem, int& Total)
{
    // The library is initialised once per process, on the first call. If that fails, later calls
    // also report zero signatures.
    static const bool iniciado = [] {
        return xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
    }();
    // Reset before the early returns, so an unreadable document gives 0 of 0. Callers should
    // therefore check Total as well as comparing it with the returned count.
    Total = 0;
    if (!iniciado)
        return 0;
    xmlDocPtr doc = xmlReadMemory(Documento.constData(), int(Documento.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return 0;
    // Without a DTD the parser does not treat "Id" as an identifier, so a signature's "#..."
    // reference would find no target. The walk registers each one by hand; it is a std::function
    // because a lambda held in auto could not call itself by name.
    std::function<void(xmlNodePtr)> registraIds = [&](xmlNodePtr No) {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (xmlAttrPtr id = xmlHasProp(n, BAD_CAST "Id")) {
                // xmlAddID keeps its own copy of the value, so this one is freed right after.
                xmlChar* v = xmlNodeListGetString(doc, id->children, 1);
                xmlAddID(nullptr, doc, v, id);
                xmlFree(v);
            }
            registraIds(n->children);
        }
    };
    // Must come before the verification walk, which resolves references through these identifiers.
    registraIds(xmlDocGetRootElement(doc));
    int conferem = 0;
    std::function<void(xmlNodePtr)> verifica = [&](xmlNodePtr No) {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (xmlSecCheckNodeName(n, xmlSecNodeSignature, xmlSecDSigNs)) {
                ++Total;
                // Each signature gets a context of its own, since a context holds the state and
                // result of one operation.
                xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
                // The key comes from the caller's certificate, not from the one the document
                // carries, so a signature made with another key does not count. The context owns
                // the key and frees it when destroyed.
                ctx->signKey = xmlSecCryptoAppKeyLoad(QFile::encodeName(CertificadoPem).constData(),
                                                      xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
                // A non-negative return only says the check could be carried out; whether the
                // signature matches is told by status.
                if (ctx->signKey && xmlSecDSigCtxVerify(ctx, n) >= 0 && ctx->status == xmlSecDSigStatusSucceeded)
                    ++conferem;
                xmlSecDSigCtxDestroy(ctx);
                // The inside of a signature is not searched, so Total counts outer signatures
                // only.
                continue;
            }
            verifica(n->children);
        }
    };
    verifica(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return conferem;
}

// A branch issuing against the fake city through the signer stand-in: its
// certificate, its provider data, a customer and no real waits (the waiter
// counts them, with the batch's status at each).
class TesteEmissaoNFSe : public TesteComConexao {
protected:
    // The city's schemas beside the program and the branch's PARANFSE row.
    virtual void configuraCidade() = 0;
    // The branch's PARANFSE row of a test city: homologation at Url,
    // series "NF", type 1, not Simples, no certificate window.
    void gravaParanfse(int Prefeitura, const QString& Url)
    {
        TSQLQuery p(cn.get());
        p.SQL() << QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, SERIERPS, TIPORPS, "
                                  "OPTANTESIMPLES, EXIBIRJANELACERTIFICADO, URLWSHOMOLOGACAO, NATUREZAOPERACAO) VALUES "
                                  "('01', :PREFEITURA, '2', 'NF', '1', '2', 'N', :URL, '50')");
        p.ParamByName(QStringLiteral("PREFEITURA")).SetAsInteger(Prefeitura);
        p.ParamByName(QStringLiteral("URL")).SetAsString(Url);
        p.ExecSQL();
    }

    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    SincronizacaoFalsa sincronizacao;
    DialogosRoteirizados dialogos;
    // Empty until SetUp, which needs the program folder to build it. configuraCidade may use it,
    // as it is called later.
    std::optional<AutoridadeNFeFalsa> cidade;
    QList<int> esperas;
    QStringList statusNasEsperas;
    // Declared after the two lists it fills, so it is destroyed before them. Each wait adds one
    // entry to both lists, keeping them aligned by index.
    Registro<TEsperaNFSe>::Substituicao espera{[this](int Ms) {
        esperas << Ms;
        statusNasEsperas << coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'");
    }};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        PastaProgramaTemporaria& programa = banco.pasta();
        cidade.emplace(programa.arquivo(QStringLiteral("autoridade")));
        // A fatal failure here makes the test framework skip the test body, though TearDown still
        // runs.
        ASSERT_TRUE(cidade->valido());
        QDir().mkpath(programa.arquivo(QStringLiteral("Certificados")));
        // Neither copy nor link replaces an existing file, so these assertions also require a
        // fresh program folder.
        ASSERT_TRUE(QFile::copy(cidade->clientePfx(), programa.arquivo(QStringLiteral("Certificados/loja.pfx"))));
        ASSERT_TRUE(QFile::link(QStringLiteral(MOVANTA_ASSINADOR_NFSE), FAssinadorNFSe()));
        // Environment variables belong to the whole process, so TearDown removes both to keep them
        // from the next test.
        qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
        qputenv("MOVANTA_AUTORIDADES", cidade->pastaAutoridades().toUtf8());

        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'NATAL', "
                       "'RN', '2408102')");
        // Ties the branch to the city row above, which gives it municipality 2408102.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', CODCIDADE = '00010' "
                       "WHERE CODEMPRESA = '01'");
        configuraCidade();
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, LOG, CERTIFICADOA3) VALUES ('01', 'N', 'N')");
        TSQLQuery c(cn.get());
        c.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', :S, :T)");
        // The serial is asked of the session instead of being fixed, so the certificate row fits
        // whatever machine runs the test.
        c.ParamByName(QStringLiteral("S")).SetAsString(TSessao::get()->RetornaSerialHD());
        c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                     + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("\r\n"));
        c.ExecSQL();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // Selected last, when the rows describing the branch are already in place.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    // Releases the log and the process-wide instances, so the next test does not inherit this
    // one's branch or certificate.
    void TearDown() override
    {
        qunsetenv("MOVANTA_SENHA_CERTIFICADO");
        qunsetenv("MOVANTA_AUTORIDADES");
        LiberarLogNFSe();
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Several rows become one string, such as "1,2", and a single row stays as it is.
    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
    QString coluna(const char* Sql) { return coluna(QString::fromUtf8(Sql)); }

    // The issue of that many invoices through a generator of the city;
    // empty, or the message it failed with.
    template <class Gerador>
    QString emite(int Quantidade)
    {
        // Each call uses a new generator, so no RPS is carried over from an earlier issue. Only
        // the issue itself is guarded: an error while adding the invoices goes straight to the
        // test.
        Gerador gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, Quantidade);
        try {
            gerador.ProcessarEmissao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
    // Batches in different states would give a list such as "5,7", so comparing with a single
    // value also asserts that they all agree.
    QString status() { return coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'"); }

    // The signer stand-in answers as a smart card whose PIN prompt the user
    // cancelled.
    void cartaoComPinCancelado()
    {
        // Rewrites the certificate row made by SetUp, so it has to be called before the issue it
        // should affect.
        TSQLQuery c(cn.get());
        c.SQL() << QStringLiteral("UPDATE NFECERT SET TEXTOCERTIFICADO = :T");
        c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                     + AutoridadeNFeFalsa::nomeCliente()
                                                     + QStringLiteral("\r\nrespostaA3=cancelado\r\n"));
        c.ExecSQL();
    }

    // What a city's RPS carry beyond the common ones.
    std::function<void(TObjRPS&)> ajusteRPS;
    // The RPS of invoices 11, 12, ... with their invoice rows.
    void adicionaNotas(TClassGeraXMLNFSe& G, int Quantidade, int Primeira = 11)
    {
        for (int i = 0; i < Quantidade; ++i) {
            const QString numero = QString::number(Primeira + i);
            auto rps = rpsDeTeste(numero);
            // The number given by rpsDeTeste is cleared, leaving the numbering to the issue.
            rps->SetNumeroRPS(QString());
            // Calling an empty std::function would throw, and most cities need no adjustment.
            if (ajusteRPS)
                ajusteRPS(*rps);
            // The row is written before the move below, after which rps is null. It is also where
            // the issue later records NUMERONFSE.
            banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', 'A')")
                               .arg(rps->NumNF));
            G.AdicionaRPS(std::move(rps));
        }
    }
};
