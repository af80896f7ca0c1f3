/*
 * Checks an XML file against the schemas of its document type and answers with a text, empty when
 * the validation has nothing to report. The branch's parameters supply the folders, the portal
 * namespace and the default layout version. A schema error passes through the message table before
 * it reaches the caller, while a failure to load or to run comes back in its own words.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/log/log.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfexsd.h"
#include "params/parametros_bo.h"

QString TClassGerarXmlNfe::FRetornaVersaoMSXML()
{
    return TEsquemaNFe::VersaoBiblioteca();
}

QString TClassGerarXmlNfe::FValidarXML(TSQLConnection* Conexao, const QString& TipoEsquema, const QString& Arquivo,
                                       const QString& CodEmpresa, const QString& Versao)
{
    const auto paranfe = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    // Opens the log at the branch's level before the first GetLog below writes to it.
    CriarLog(QStringLiteral("NFe"), paranfe->GetLog());
    // A version given by the caller wins over the branch's layout version.
    const QString versao = Versao.isEmpty() ? paranfe->GetVersaolayout().trimmed() : Versao;
    const QString pastaXml = caminhos::mapearCaminho(paranfe->GetDiretorioxml());
    const QString pastaXsd = caminhos::mapearCaminho(paranfe->GetDiretorioxsd());
    GetLog()->Info("TClassGerarXmlNfe", QStringLiteral("FValidarXML NomeArquivo: %1").arg(Arquivo));
    GetLog()->Info("TClassGerarXmlNfe",
                   QStringLiteral("MSXML2.XMLSchemaCache Versao: %1").arg(FRetornaVersaoMSXML()));
    const QStringList arquivos = FArquivosXsdDocumento(Conexao, TipoEsquema, versao);
    QString caminho = Arquivo;
    // Arquivo is relative to the XML folder and may use either slash: "\a\b.xml" and "a/b.xml"
    // both end as the folder plus "/a/b.xml".
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    caminho = pastaXml + (caminho.startsWith(QLatin1Char('/')) ? caminho : QLatin1Char('/') + caminho);
    // The document is read synchronously, checked against the schemas after
    // it is read, and never resolves outside entities or addresses.
    GetLog()->Info("TClassGerarXmlNfe",
                   QStringLiteral("CreateOLEObject MSXML2.DOMDocument.%1").arg(FRetornaVersaoMSXML()));
    GetLog()->Info("TClassGerarXmlNfe", QStringLiteral("FValidarXML ValidateOnParse"));
    GetLog()->Info("TClassGerarXmlNfe", QStringLiteral("FValidarXML Async"));
    GetLog()->Info("TClassGerarXmlNfe", QStringLiteral("FValidarXML Schemas"));
    QString motivo;
    try {
        motivo = TEsquemaNFe::ValidarArquivo(caminho, pastaXsd, arquivos, paranfe->GetPortalfiscal().trimmed());
    } catch (const std::exception& e) {
        // The failure becomes the answer, so the caller reads it like a validation error and no
        // exception of the validator leaves here.
        const QString texto = MensagemDe(e);
        GetLog()->Erro("TClassGerarXmlNfe", texto);
        return texto;
    }
    GetLog()->Info("TClassGerarXmlNfe", QStringLiteral("FValidarXML Incluido XSDs Tipo: %1").arg(TipoEsquema));
    // Only schema errors are worth translating; the load failure is recognised by its exact
    // prefix, so that text must stay equal to the one ValidarArquivo produces.
    if (motivo.isEmpty() || motivo.startsWith(QLatin1String("Erro ao carregar o XML. ")))
        return motivo;
    QString resultado;
    TMensagemnfeDao(Conexao).TraduzErroValidacao(motivo, resultado);
    return resultado;
}
