/*
 * Builds the surroundings an NF-e exchange test needs and takes down the process-wide part of them
 * afterwards. The constructor creates the fake authority and gives it a check for incoming lots,
 * lays out the program folder, sets two environment variables and writes the settings rows. It
 * returns early when the authority or the files fail, so a test has to ask valido() before using
 * the object. A separate function switches on validation against the schema files for one document
 * type.
 */
#include "nfe/troca_teste.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <libxml/tree.h>

namespace nfeteste {

namespace {

// The authority's checks of a lot it receives: the lot against its schema
// (215), then each note's signature by the workstation's certificate (297).
QString verificarLoteNFe(const QString& Lote, const QString& Certificado)
{
    // Text that cannot be read as XML and an exception during validation both give the same answer
    // as a lot that breaks the schema.
    try {
        xmlDocPtr d = lerTexto(Lote.toUtf8());
        if (!d)
            return QStringLiteral("215");
        const QString erro = TEsquemaNFe::ValidarDocumento(d, pastaEsquemas(), {QStringLiteral("enviNFe_v4.00.xsd")},
                                                           QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
        xmlFreeDoc(d);
        if (!erro.isEmpty())
            return QStringLiteral("215");
    } catch (const std::exception&) {
        return QStringLiteral("215");
    }
    // The character after NFe must be a space or a closing bracket, so longer tag names beginning
    // with NFe do not match. The lazy match stops at the first closing tag, which keeps two notes
    // of one lot apart, and the option lets a note span several lines.
    static const QRegularExpression nota(QStringLiteral("<NFe[ >].*?</NFe>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Each note is checked on the text exactly as it stands in the lot, because writing it out
    // again could change the bytes that were signed. The first one that fails decides the answer.
    for (auto it = nota.globalMatch(Lote); it.hasNext();)
        if (!assinaturaConfere(it.next().captured(0).toUtf8(), Certificado))
            return QStringLiteral("297");
    // An empty string tells the authority that the lot passed.
    return {};
}

}  // namespace

AmbienteTroca::AmbienteTroca(TSQLConnection* Conexao)
{
    // The authority works in a subfolder of the program folder. It is declared after that folder,
    // so it is destroyed first and its files stay in place until then.
    autoridade_.emplace(programa_.arquivo(QStringLiteral("autoridade")));
    if (!autoridade_->valido())
        return;
    // The certificate is copied into the function, which can then be called at any later time
    // without going back to the constructor's variables.
    autoridade_->definirVerificacaoLote(
        [certificado = autoridade_->clienteCertificado()](const QString& Lote) {
            return verificarLoteNFe(Lote, certificado);
        });
    QDir().mkpath(programa_.arquivo(QStringLiteral("Certificados")));
    QDir().mkpath(pastaXml());
    // The generator itself says where it looks for the signer, so the link is made at that path.
    // The folders are created beforehand because neither copying nor linking creates them.
    if (!QFile::copy(autoridade_->clientePfx(), programa_.arquivo(QStringLiteral("Certificados/loja.pfx")))
        || !QFile::link(QStringLiteral(MOVANTA_ASSINADOR), TClassGerarXmlNfe::FCaminhoAssinador()))
        return;
    // These belong to the whole process and not to this object, so two environments alive at once
    // would share them.
    qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
    qputenv("MOVANTA_AUTORIDADES", autoridade_->pastaAutoridades().toUtf8());

    // A test may have written the settings of branch 01 already. Such a row keeps its layout and
    // environment columns and only has its log switched off, while a missing one is inserted with
    // defaults.
    TSQLQuery existe(Conexao);
    existe.SQL() << QStringLiteral("SELECT COUNT(*) AS N FROM PARANFE WHERE CODEMPRESA = '01'");
    existe.Open();
    const bool temLinha = existe.FieldByName(QStringLiteral("N")).AsInteger() > 0;
    existe.Close();
    TSQLQuery p(Conexao);
    if (!temLinha)
        p.SQL() << QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, LOG, "
                                  "DANFEPAISAGEM) VALUES ('01', '4.00', '2', 'MOVANTA1.0', 'N', 'N')");
    else
        p.SQL() << QStringLiteral("UPDATE PARANFE SET LOG = 'N' WHERE CODEMPRESA = '01'");
    p.ExecSQL();
    // Runs after either branch above, so the exchange columns end up the same whether the row is
    // new or not.
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE PARANFE SET UFWS = 'SP', DIRETORIOXML = :PASTA, VERSAOCABECXML = '4.00', "
                              "VERSAODADOSCABECXML = '4.00', VERSAOENVILOTEXML = '4.00', VERSAOPROCLOTEXML = '4.00', "
                              "VERSAOPROCDISTXML = '4.00', VERSAOCONSSITXML = '4.00', VERSAOINUTXML = '4.00', PORTALFISCAL = 'http://www.portalfiscal.inf.br/nfe', "
                              "USAENVIOSINCRONO = 0 WHERE CODEMPRESA = '01'");
    u.ParamByName(QStringLiteral("PASTA")).SetAsString(pastaXml());
    u.ExecSQL();
    // Pairs each service type code with the name under which the fake serves it. Type 2, for
    // instance, gets the address of NFeAutorizacao4.
    const std::pair<const char*, const char*> servicos[] = {{"1", "NFeStatusServico4"},
                                                            {"2", "NFeAutorizacao4"},
                                                            {"3", "NFeRetAutorizacao4"},
                                                            {"4", "NFeRecepcaoEvento4"},
                                                            {"5", "NFeInutilizacao4"},
                                                            {"6", "NFeConsultaProtocolo4"}};
    for (const auto& [tipo, servico] : servicos) {
        TSQLQuery w(Conexao);
        w.SQL() << QStringLiteral("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                                  "VALUES ('SP', :T, '2', '4.00', :U)");
        w.ParamByName(QStringLiteral("T")).SetAsString(QString::fromLatin1(tipo));
        w.ParamByName(QStringLiteral("U")).SetAsString(autoridade_->url(QString::fromLatin1(servico)));
        w.ExecSQL();
    }
    // The text is stored under the serial that the current session reports, which makes it the
    // certificate of this workstation.
    TSQLQuery c(Conexao);
    c.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', :S, :T)");
    c.ParamByName(QStringLiteral("S")).SetAsString(TSessao::get()->RetornaSerialHD());
    c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                 + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("\r\n"));
    c.ExecSQL();
    // Set last, so any early return above leaves the object marked as not valid.
    valido_ = true;
}

// Removes the variables without putting back earlier values, and does so even when the constructor
// stopped before setting them.
AmbienteTroca::~AmbienteTroca()
{
    qunsetenv("MOVANTA_SENHA_CERTIFICADO");
    qunsetenv("MOVANTA_AUTORIDADES");
}

QString AmbienteTroca::pastaXml() const
{
    return programa_.arquivo(QStringLiteral("xml"));
}

// The update has no branch condition and creates no row, so it changes the PARANFE rows that exist
// at the time. Settings therefore have to be written before this call. The schema row has id 1 and
// order 1 whatever type is passed.
void validaComEsquema(TSQLConnection* Conexao, const QString& TipoArquivo, const QString& Arquivo)
{
    TSQLQuery xsd(Conexao);
    xsd.SQL() << QStringLiteral("UPDATE PARANFE SET DIRETORIOXSD = :P");
    xsd.ParamByName(QStringLiteral("P")).SetAsString(pastaEsquemas());
    xsd.ExecSQL();
    TSQLQuery arquivo(Conexao);
    arquivo.SQL() << QStringLiteral("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                                    "VALUES (1, :T, 1, :A, '4.00')");
    arquivo.ParamByName(QStringLiteral("T")).SetAsString(TipoArquivo);
    arquivo.ParamByName(QStringLiteral("A")).SetAsString(Arquivo);
    arquivo.ExecSQL();
}

}  // namespace nfeteste
