// The contingency transmission over the exchange's own lot header and the
// stand-in signer: the stored EPEC document loses its signature, is signed
// again and goes in a lot that the published enviNFe schema accepts.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/emissao/comunicacao_nfe.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace teste_invoicing_dialogs_electronic_contingencia_lote_nfe_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kNamespaceNFe = u"http://www.portalfiscal.inf.br/nfe"_s;
// The same key goes into the document, the COMPLNFE row and the notes filled by GerarXMLNFe(), so
// the three agree.
const QString kChave = u"35240512345678000195550010000001231000012340"_s;

class ComunicacaoComAssinador : public IComunicacaoNFe {
public:
    explicit ComunicacaoComAssinador(const nfeteste::AssinadorTeste& Assinador, QString Pasta)
        : assinador_(Assinador), pasta_(std::move(Pasta))
    {
    }
    // Starts as a text that is not empty, so the final check for an empty result also fails when
    // no lot was ever sent.
    QString validacaoLote = u"<não enviado>"_s;
    QByteArray assinado;

    // Empty text means the service is running; any other answer would stop the pass.
    QString StatusServico(TSQLConnection*, const QString&, const QString&) override { return {}; }
    QString ProximoLote(TSQLConnection*) override { return u"41"_s; }
    // Generates no document, since the one to send is already stored. It only fills the three
    // parallel lists, whose entries at one index describe the same invoice.
    QString GerarXMLNFe(TSQLConnection*, const QString&, const QString& Serie, const QString& NumNF, const QString&,
                        TNotasComunicacaoNFe& Notas) override
    {
        Notas.Numeros << NumNF;
        Notas.Series << Serie;
        Notas.Chaves << kChave;
        return {};
    }
    void GravarINIAssinador(TSQLConnection*, const QString&) override {}
    // Runs the real clean-up on the file, so its effect is part of what gets signed and validated.
    void RemoveXmlnsVazio(const QString& Arquivo) override { TClassGerarXmlNfe::PRemoveXmlnsVazio(Arquivo); }
    void AssinaNFe(TSQLConnection*, const QString&, const QString& Entrada, const QString& Saida, bool) override
    {
        // The same command and element name as the first signature made in the test, so both
        // signatures are produced alike.
        assinador_.executar({u"assina"_s, u"infNFe"_s, Entrada, Saida});
    }
    QString ValidarXML(TSQLConnection*, const QString&, const QString& Arquivo) override
    {
        // The name arrives with a leading separator and pasta_ already ends in one, so mid(1)
        // drops the first character: \NFE_ASSINADA000123.XML is opened as NFE_ASSINADA000123.XML
        // in the folder.
        QFile f(pasta_ + Arquivo.mid(1));
        f.open(QIODevice::ReadOnly);
        // The bytes are kept because the signed work file is removed by the end of the pass.
        assinado = f.readAll();
        return TEsquemaNFe::ValidarArquivo(pasta_ + Arquivo.mid(1), nfeteste::pastaEsquemas(),
                                           nfeteste::esquemasNFe(), kNamespaceNFe);
    }
    QString GravarNFEAssinada(TSQLConnection*, const QString&, const QString&, const QString&, const QString&,
                              const QString&) override
    {
        return {};
    }
    QString CabecalhoLote(const QString& Versao, const QString& Lote, bool Sincrono) override
    {
        return TClassGerarXmlNfe::FCabecalhoEnviNFe(Versao, Lote, Sincrono);
    }
    QString TransmitirXML(TSQLConnection*, const QString&, TNotasComunicacaoNFe& Notas) override
    {
        // The lot is named after its first invoice, here XML_LOTE000123.XML. The outcome is kept
        // in the field and not returned, as a returned text would count as a rejection.
        validacaoLote = TEsquemaNFe::ValidarArquivo(pasta_ + u"XML_LOTE"_s + Notas.Numeros.value(0) + u".XML"_s,
                                                    nfeteste::pastaEsquemas(), {u"enviNFe_v4.00.xsd"_s},
                                                    kNamespaceNFe);
        return {};
    }
    QString AtualizaStatusNotas(TSQLConnection*, const QString&, const TNotasComunicacaoNFe&, const QString&) override
    {
        return {};
    }
    QString GerarArquivoDistribuicao(TSQLConnection*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString EnviaEmailNFe(TSQLConnection*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }

private:
    // Held by reference: the signer must outlive this object, so the test creates it first.
    const nfeteste::AssinadorTeste& assinador_;
    QString pasta_;
};

class ContingenciaLote : public TesteComBanco {
protected:
    // The certificate register keeps the connection of the test that made it.
    void SetUp() override { TCertificadoDigitalBO::destruirInstancia(); }
    void TearDown() override { TCertificadoDigitalBO::destruirInstancia(); }
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
};

TEST_F(ContingenciaLote, DocumentoReassinadoVaiNumLoteValido)
{
    TSessao::get()->DefineFilial(u"01"_s);
    nfeteste::AssinadorTeste assinador(banco.pasta().caminho());
    ASSERT_TRUE(assinador.valido());
    // The trailing slash is required, because file names are appended to this text directly.
    const QString pasta = banco.pasta().arquivo(u"xml/"_s);
    QDir().mkpath(pasta);
    // The document as the EPEC issue signed and stored it.
    xmlDocPtr doc = nfeteste::novaNFe(kChave);
    const QString original = pasta + u"epec.xml"_s, epec = pasta + u"epec_assinada.xml"_s;
    {
        // The inner block closes the file, so its content is on disk before the signer reads it.
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nfeteste::textoDe(doc));
    }
    // The tree belongs to the test and is no longer needed once its text is written.
    xmlFreeDoc(doc);
    // This puts the first signature in the document. The count of one at the end therefore proves
    // that it was taken out before the new one was added.
    ASSERT_EQ(assinador.executar({u"assina"_s, u"infNFe"_s, original, epec}), 0);
    QFile f(epec);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString armazenado = QString::fromUtf8(f.readAll());
    banco.executar(u"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, DIRETORIOXML, VERSAOENVILOTEXML) "
                   "VALUES ('01', '2', '%1', '4.00') MATCHING (CODEMPRESA)"_s.arg(pasta));
    banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) VALUES ('01', '000123', '1', "
                   "'2026-12-18')"_s);
    {
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        // Status T is what makes CarregaNotas() pick the row.
        q.SQL() << u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO, NFEASSINADAXML) VALUES "
                   "('01', '000123', '1', 'T', :PCHAVE, :PXML)"_s;
        q.ParamByName(u"PCHAVE"_s).SetAsString(kChave);
        // Bound as a parameter, so quotes in the XML need no escaping in the statement.
        q.ParamByName(u"PXML"_s).SetAsString(armazenado);
        q.ExecSQL();
    }

    ComunicacaoComAssinador com(assinador, pasta);
    Registro<IComunicacaoNFe>::Substituicao registro{&com};
    TContingenciaNFeBO bo(TConexao::get()->GetConexao());
    QList<TNotaContingencia> notas = bo.CarregaNotas();
    ASSERT_EQ(notas.size(), 1);
    // With false, waiting invoices are sent whether marked or not.
    ASSERT_TRUE(bo.TransmiteNotas(notas, false));
    // On failure the recorded dialog texts are printed, as they carry the reason.
    EXPECT_EQ(notas[0].Status, u"Transmitida"_s) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(com.validacaoLote.toStdString(), "");
    EXPECT_EQ(com.assinado.count("</Signature>"), 1);
    // Checked over the exact bytes that were validated: a change made to the document after
    // signing would break it.
    EXPECT_TRUE(nfeteste::assinaturaConfere(com.assinado, assinador.certificado()));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_contingencia_lote_nfe_test
