/*
 * Builds the batch, consultation and cancellation requests as XML text, keeps them as temporary
 * files in the folder FDiretorioXSDNFSe gives, and hands them to TClassTransmiteNFSeBH. A
 * generation run first sets a3_, previa_, g2ka_ and prefeitura_, because GerarXMLRPS and the
 * writers under it read these members instead of taking parameters. Each batch is then built from
 * the inside out: the RPS texts are written and perhaps signed one by one, joined into a list, and
 * inserted as text into the batch envelope, which is signed, validated and stored in that order.
 * Emission sends a stored batch by its number and polls for the answer where one is needed.
 * Consultation and cancellation load the basic data and the city code themselves, so they do not
 * depend on an earlier generation run.
 */
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

#include "core/conexao/transacoes.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/transmission/transmite_nfse_bh.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <functional>

namespace {

const QString kDeclaracaoBH = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString kNamespaceBH = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
const QString kNamespaceRJ = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");
const QString kPrefixoErroBH = QStringLiteral("Erro ao gerar o XML da NFS-e: ");

QString arquivoBH(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

// A document of one root as text, with the XML declaration in front.
QString documentoBH(const std::function<void(QXmlStreamWriter&)>& Corpo)
{
    // The writer is never asked for a start of document, so the declaration is joined on
    // afterwards from the constant. GerarXMLRPS relies on that exact text to strip it again. Corpo
    // has to close every element it opens, since nothing here closes them.
    QString texto;
    QXmlStreamWriter w(&texto);
    Corpo(w);
    return kDeclaracaoBH + texto.trimmed();
}

void elementoBH(QXmlStreamWriter& W, const QString& Nome, const QString& Valor) { W.writeTextElement(Nome, Valor); }

// Leaves the element out when the value is empty, whereas elementoBH writes it even then. Only an
// empty string counts as undefined: a value of "0.00" is still written.
void seDefinidoBH(QXmlStreamWriter& W, const QString& Nome, const QString& Valor)
{
    if (!Valor.isEmpty())
        W.writeTextElement(Nome, Valor);
}

// Saves the text without empty namespace declarations.
void gravaDocumentoBH(const QString& Arquivo, const QString& Texto)
{
    // The folder has to exist before the text is saved, and RemoveXmlnsVazio works on the saved
    // file, so it comes last.
    QDir().mkpath(QFileInfo(Arquivo).absolutePath());
    PGravaArquivoTexto(Arquivo, Texto);
    TClassGeraXMLNFSe::RemoveXmlnsVazio(Arquivo);
}


}  // namespace

// Must run before anything that calls RetornaNamespace or tests prefeitura_. A company without a
// parameter row gets 0, the standard city hall.
void TClassGeraXMLNFSeBH::lePrefeitura()
{
    const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
    prefeitura_ = p ? p->GetPrefeitura() : 0;
}

// Only code 2 has a namespace of its own; every other code, not just 0, gets the standard one.
QString TClassGeraXMLNFSeBH::RetornaNamespace() const { return prefeitura_ == 2 ? kNamespaceRJ : kNamespaceBH; }

QString TClassGeraXMLNFSeBH::FormataItemListaServico(const QString& Codigo)
{
    // Without the size test a one-character code such as "7" would come out as "7.7", because
    // left() with a negative count returns the whole string.
    if (Codigo.contains(QLatin1Char('.')) || Codigo.size() < 2)
        return Codigo;
    return Codigo.left(Codigo.size() - 2) + QLatin1Char('.') + Codigo.right(2);
}

QString TClassGeraXMLNFSeBH::IdentificacaoRPS(const TObjRPS& RPS)
{
    // Number 15, series "A" and type "1" give "rps15A1". The same text serves as the Id of InfRps
    // and as the name shown in the progress messages.
    return QStringLiteral("rps") + RPS.GetNumeroRPS() + RPS.GetSerieRPS() + RPS.GetTipoRPS();
}

// Completes the RPS first and checks it afterwards, so a field is only reported when CompletaRPS
// could not fill it either. The first problem found is thrown as an Exception, and the RPS passed
// in keeps whatever was filled up to then.
void TClassGeraXMLNFSeBH::ValidaRPS(TObjRPS& RPS)
{
    CompletaRPS(RPS, !IntegracaoG2KA());
    if (RPS.GetIncentivadorCultural().isEmpty()) {
        const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
        const QString incentivador = p ? p->GetIncentivadorcultural() : QString();
        // An RPS without this value takes the one in the company's parameters, and "2" when the
        // parameters are missing or hold nothing. It is therefore never empty when
        // montaDadosInfRps writes it.
        RPS.SetIncentivadorCultural(incentivador.isEmpty() ? QStringLiteral("2") : incentivador);
    }
    const QString discriminacao = RPS.GetDiscriminacao();
    // The list holds pointers to the RPS's own strings, not copies, so the RPS must stay alive and
    // the fields must be filled before the loop reads them. The order of the entries decides which
    // message the user sees when several fields are empty.
    const QList<QPair<const QString*, QString>> obrigatorios = {
        {&RPS.GetIssRetido(), QStringLiteral("Retenção de ISS não informada!")},
        {&RPS.GetDataEmissao(), QStringLiteral("Data de Emissão do RPS vazia!")},
        {&RPS.GetStatusRPS(), QStringLiteral("Código de Status do RPS vazio!")},
        {&RPS.GetValorServicos(), QStringLiteral("Valor de serviço prestado vazio!")},
        {&RPS.GetBaseCalculo(), QStringLiteral("Base de cálculo do serviço prestado vazia!")},
        {&RPS.GetDiscriminacao(), QStringLiteral("Discriminação do serviço prestado vazia!")},
        {&RPS.GetCodigoTributacaoMunicipio(),
         QStringLiteral("Código de tributação do serviço [") + discriminacao + QStringLiteral("]")
             + QStringLiteral("\rnão identificado.\rA causa dessa falha é que o município associado ao código de "
                              "serviço NFS-e do produto\ré diferente do município registrado no cadastro da filial. "
                              "A solução para este problema\ré alterar o código de serviço vinculado ao produto, "
                              "escolhendo um serviço que pertença\rao mesmo município presente no cadastro da sua "
                              "filial.")},
        {&RPS.GetItemListaServico(), QStringLiteral("Código do serviço [") + discriminacao + QStringLiteral("] prestado vazio!")},
        {&RPS.GetCodigoMunicipioServico(), QStringLiteral("Código do município do serviço vazio!")},
    };
    // Stops at the first empty field: with both the ISS retention and the issue date empty, only
    // the retention is reported. A field holding just blanks is not empty and passes.
    for (const auto& [valor, erro] : obrigatorios)
        if (valor->isEmpty())
            throw Exception(erro);
    // The taker is checked last, so its problems only show once the service fields are complete.
    VerificaTomadorRPS(RPS);
}

void TClassGeraXMLNFSeBH::GerarCabecalho()
{
    // The name is fixed, so each call overwrites the previous header. The namespace depends on
    // prefeitura_, which the callers load beforehand.
    gravaDocumentoBH(arquivoBH(QStringLiteral("cabecalho_envio.xml")), documentoBH([&](QXmlStreamWriter& w) {
                         w.writeStartElement(QStringLiteral("cabecalho"));
                         w.writeDefaultNamespace(RetornaNamespace());
                         w.writeAttribute(QStringLiteral("versao"), QStringLiteral("1.00"));
                         elementoBH(w, QStringLiteral("versaoDados"), QStringLiteral("1.00"));
                         w.writeEndElement();
                     }));
}

// The order of the calls is the order of the elements in the request, which is what schema
// validation goes by, so a new element must go in at its place in the layout. Fields written with
// elementoBH appear even when empty; ValidaRPS has already refused an RPS in which one of those
// was empty.
void TClassGeraXMLNFSeBH::montaServico(QXmlStreamWriter& W, const TObjRPS& R)
{
    W.writeStartElement(QStringLiteral("Servico"));
    W.writeStartElement(QStringLiteral("Valores"));
    elementoBH(W, QStringLiteral("ValorServicos"), R.GetValorServicos());
    seDefinidoBH(W, QStringLiteral("ValorDeducoes"), R.GetValorDeducoes());
    seDefinidoBH(W, QStringLiteral("ValorPis"), R.GetValorPis());
    seDefinidoBH(W, QStringLiteral("ValorCofins"), R.GetValorCofins());
    seDefinidoBH(W, QStringLiteral("ValorInss"), R.GetValorInss());
    seDefinidoBH(W, QStringLiteral("ValorIr"), R.GetValorIr());
    seDefinidoBH(W, QStringLiteral("ValorCsll"), R.GetValorCsll());
    elementoBH(W, QStringLiteral("IssRetido"), R.GetIssRetido());
    seDefinidoBH(W, QStringLiteral("ValorIss"), R.GetValorIss());
    seDefinidoBH(W, QStringLiteral("ValorIssRetido"), R.GetValorIssRetido());
    seDefinidoBH(W, QStringLiteral("OutrasRetencoes"), R.OutrasRetencoes);
    elementoBH(W, QStringLiteral("BaseCalculo"), R.GetBaseCalculo());
    seDefinidoBH(W, QStringLiteral("Aliquota"), R.GetAliquota());
    seDefinidoBH(W, QStringLiteral("ValorLiquidoNfse"), R.GetValorLiquidoNfse());
    seDefinidoBH(W, QStringLiteral("DescontoIncondicionado"), R.DescontoIncondicionado);
    seDefinidoBH(W, QStringLiteral("DescontoCondicionado"), R.DescontoCondicionado);
    W.writeEndElement();
    // The item code is stored either with or without its dot and is brought to the dotted form
    // only here, on the way out; the RPS itself is not changed.
    elementoBH(W, QStringLiteral("ItemListaServico"), FormataItemListaServico(R.GetItemListaServico()));
    seDefinidoBH(W, QStringLiteral("CodigoCnae"), R.GetCodigoCNAE());
    elementoBH(W, QStringLiteral("CodigoTributacaoMunicipio"), R.GetCodigoTributacaoMunicipio());
    elementoBH(W, QStringLiteral("Discriminacao"), R.GetDiscriminacao());
    elementoBH(W, QStringLiteral("CodigoMunicipio"), R.GetCodigoMunicipioServico());
    W.writeEndElement();
}

void TClassGeraXMLNFSeBH::montaTomador(QXmlStreamWriter& W, const TObjRPS& R)
{
    W.writeStartElement(QStringLiteral("Tomador"));
    W.writeStartElement(QStringLiteral("IdentificacaoTomador"));
    W.writeStartElement(QStringLiteral("CpfCnpj"));
    // A CNPJ takes precedence: when the taker has both numbers, only the CNPJ is written.
    if (!R.GetCNPJTomador().isEmpty())
        elementoBH(W, QStringLiteral("Cnpj"), R.GetCNPJTomador());
    else
        elementoBH(W, QStringLiteral("Cpf"), R.GetCPFTomador());
    W.writeEndElement();
    // The taker's municipal registration is only sent when the taker is in the same municipality
    // as the issuing company. Blank values and the words "ISENTO" and "ISENTA", compared in
    // capitals, count as having none.
    const QString inscricao = R.GetInscricaoMunicipalTomador().trimmed();
    if (!inscricao.isEmpty() && inscricao != QLatin1String("ISENTO") && inscricao != QLatin1String("ISENTA")
        && R.GetCodigoMunicipioTomador() == CodigoMunicipio)
        elementoBH(W, QStringLiteral("InscricaoMunicipal"), R.GetInscricaoMunicipalTomador());
    W.writeEndElement();
    elementoBH(W, QStringLiteral("RazaoSocial"), R.GetRazaoSocialTomador());
    W.writeStartElement(QStringLiteral("Endereco"));
    elementoBH(W, QStringLiteral("Endereco"), R.GetEnderecoTomador());
    elementoBH(W, QStringLiteral("Numero"), R.GetNumeroTomador());
    seDefinidoBH(W, QStringLiteral("Complemento"), R.GetComplementoTomador());
    elementoBH(W, QStringLiteral("Bairro"), R.GetBairroTomador());
    elementoBH(W, QStringLiteral("CodigoMunicipio"), R.GetCodigoMunicipioTomador());
    elementoBH(W, QStringLiteral("Uf"), R.GetUFTomador());
    elementoBH(W, QStringLiteral("Cep"), R.GetCEPTomador());
    W.writeEndElement();
    W.writeEndElement();
}

void TClassGeraXMLNFSeBH::MontaInfRps(QXmlStreamWriter& W, const TObjRPS& R)
{
    W.writeStartElement(QStringLiteral("InfRps"));
    // GerarXMLRPS later names this InfRps element as the one to sign, and the Id identifies it
    // inside the batch.
    W.writeAttribute(QStringLiteral("Id"), IdentificacaoRPS(R));
    montaDadosInfRps(W, R);
    // Either code is enough to open the block, and the one that is blank is left out. With both
    // blank there is no block, so an empty element never appears.
    if (!R.GetCodigoObra().trimmed().isEmpty() || !R.GetNumeroART().trimmed().isEmpty()) {
        // The layout's own spelling of the element.
        W.writeStartElement(QStringLiteral("ContrucaoCivil"));
        seDefinidoBH(W, QStringLiteral("CodigoObra"), R.GetCodigoObra().trimmed());
        seDefinidoBH(W, QStringLiteral("Art"), R.GetNumeroART().trimmed());
        W.writeEndElement();
    }
    W.writeEndElement();
}

// Kept apart from MontaInfRps so that a subclass can write another InfRps start tag and still
// reuse this content.
void TClassGeraXMLNFSeBH::montaDadosInfRps(QXmlStreamWriter& W, const TObjRPS& R)
{
    W.writeStartElement(QStringLiteral("IdentificacaoRps"));
    elementoBH(W, QStringLiteral("Numero"), R.GetNumeroRPS());
    elementoBH(W, QStringLiteral("Serie"), R.GetSerieRPS());
    elementoBH(W, QStringLiteral("Tipo"), R.GetTipoRPS());
    W.writeEndElement();
    elementoBH(W, QStringLiteral("DataEmissao"), R.GetDataEmissao());
    elementoBH(W, QStringLiteral("NaturezaOperacao"), R.GetNaturezaOperacao());
    seDefinidoBH(W, QStringLiteral("RegimeEspecialTributacao"), R.GetRegimeEspecialTributacao());
    elementoBH(W, QStringLiteral("OptanteSimplesNacional"), R.GetOptanteSimplesNacional());
    elementoBH(W, QStringLiteral("IncentivadorCultural"), R.GetIncentivadorCultural());
    elementoBH(W, QStringLiteral("Status"), R.GetStatusRPS());
    montaServico(W, R);
    W.writeStartElement(QStringLiteral("Prestador"));
    // The provider comes from the generator's own fields, not from the RPS, so the company's basic
    // data must be loaded before any RPS is written.
    elementoBH(W, QStringLiteral("Cnpj"), Cnpj);
    elementoBH(W, QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
    W.writeEndElement();
    montaTomador(W, R);
}

// Writes each RPS to a file of its own, because AssinaXML works on a file, and collects the
// resulting texts in Xml, whose previous content is replaced. The flags of the current run and
// prefeitura_ must be set before the call.
void TClassGeraXMLNFSeBH::GerarXMLRPS(TObjLoteRPS& Lote, QString& Xml)
{
    QString lista;
    for (int r = 0; r < Lote.Count(); ++r) {
        const TObjRPS& rps = Lote.RPS(r);
        const QString id = IdentificacaoRPS(rps);
        if (!previa_)
            PMensagemProgressoNFSE(QStringLiteral("Gravando o XML para o RPS ") + id);
        // The name uses the number alone, without series or type. Two RPS with the same number do
        // not clash within a batch, because the file is deleted at the end of each turn.
        const QString arquivo = arquivoBH(QStringLiteral("temp_rps_") + rps.GetNumeroRPS() + ".xml");
        gravaDocumentoBH(arquivo, documentoBH([&](QXmlStreamWriter& w) {
                             w.writeStartElement(QStringLiteral("Rps"));
                             // Only city hall 0, whose RPS can be signed as a separate document,
                             // declares the namespace on Rps. For the others the element takes the
                             // default namespace of whatever surrounds it once the list is in the
                             // batch.
                             if (prefeitura_ == 0)
                                 w.writeDefaultNamespace(RetornaNamespace());
                             MontaInfRps(w, rps);
                             w.writeEndElement();
                         }));
        // All four conditions must hold for a signature here. With an A3 certificate, in a
        // preview, under the G2KA integration or for another city hall, the text goes into the
        // list unsigned.
        if (!a3_ && prefeitura_ == 0 && !previa_ && !g2ka_) {
            PMensagemProgressoNFSE(QStringLiteral("Assinando o XML do RPS ") + id);
            lista += AssinaXML(arquivo, QStringLiteral("InfRps")).trimmed();
        } else {
            // The text is read back from the file so that it includes the clean-up done on saving.
            // The declaration has to go, since XML allows it only at the very start of a document
            // and this text ends up in the middle of one.
            QString texto = FLeArquivoTexto(arquivo).trimmed();
            if (texto.startsWith(kDeclaracaoBH))
                texto = texto.mid(kDeclaracaoBH.size());
            lista += texto;
        }
        PApagaArquivo(arquivo);
    }
    // City hall 2 gets a plain ListaRps, which inherits the namespace of the batch root; for the
    // rest the list declares it itself.
    Xml = (prefeitura_ == 2 ? QStringLiteral("<ListaRps>")
                            : QStringLiteral("<ListaRps xmlns=\"") + RetornaNamespace() + QStringLiteral("\" >"))
          + lista + QStringLiteral("</ListaRps>");
}

// Returns true when at least one batch was built and false when there was none. The first batch
// that fails ends the run with an Exception, after the batches before it have already gone through
// every step.
bool TClassGeraXMLNFSeBH::FGerarValidarXmlNfse(bool Previa)
{
    // The branch's NFS-e settings and the other parameters are read once
    // for the whole batch, not at every step of every RPS.
    const TCacheExecucao leituras;
    const bool g2ka = IntegracaoG2KA();
    g2ka_ = g2ka;
    const QString prefixo = g2ka ? QStringLiteral("Erro ao gerar integração da NFS-e: ") : kPrefixoErroBH;
    a3_ = FCertificadoA3NFSe(CodEmpresa);
    previa_ = Previa;
    lePrefeitura();
    // Owning the progress object here keeps it alive through all the batches and releases it on
    // every way out, including a throw.
    const std::unique_ptr<ProgressoGeracao> preparo = PreparaLotes(Previa);
    const ProgressoGeracao& progresso = *preparo;
    // One header serves all the batches, so it is written once, after lePrefeitura has settled its
    // namespace.
    GerarCabecalho();
    bool algum = false;
    for (int i = 0; i < Lotes().Count(); ++i) {
        TObjLoteRPS& lote = Lotes().Lote(i);
        try {
            const QString numero = lote.NumeroLote();
            const QString arquivo = arquivoBH(QStringLiteral("temp_envio_loterps_") + numero + ".xml");
            // The || is evaluated before the ?:, so the batch form is used for more than three RPS
            // or for any city hall other than 0. For city hall 0, three RPS give GerarNfseEnvio
            // and four give EnviarLoteRpsEnvio. FConsultaLoteNecessaria uses the same limit, and
            // the two must change together.
            const QString raiz = lote.Count() > 3 || prefeitura_ != 0 ? QStringLiteral("EnviarLoteRpsEnvio")
                                                                      : QStringLiteral("GerarNfseEnvio");
            QString lista;
            GerarXMLRPS(lote, lista);
            // The envelope is written without its RPS list. The list goes in as text before
            // </LoteRps>, because passing signed RPS through the writer again could alter them and
            // break their signatures.
            const QString documento = documentoBH([&](QXmlStreamWriter& w) {
                w.writeStartElement(raiz);
                w.writeDefaultNamespace(RetornaNamespace());
                w.writeStartElement(QStringLiteral("LoteRps"));
                w.writeAttribute(QStringLiteral("Id"), QStringLiteral("lt") + numero);
                if (prefeitura_ == 0)
                    w.writeAttribute(QStringLiteral("versao"), QStringLiteral("1.00"));
                elementoBH(w, QStringLiteral("NumeroLote"), numero);
                elementoBH(w, QStringLiteral("Cnpj"), Cnpj);
                elementoBH(w, QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
                elementoBH(w, QStringLiteral("QuantidadeRps"), QString::number(lote.Count()));
                w.writeEndElement();
                w.writeEndElement();
            });
            gravaDocumentoBH(arquivo, FInsereAntes(documento, lista, QStringLiteral("</LoteRps>")));
            // The batch is signed after the list is in place, since its signature has to cover the
            // RPS; the RPS were signed earlier for the same reason. The conditions are the ones
            // GerarXMLRPS applies.
            if (prefeitura_ == 0 && !a3_ && !Previa && !g2ka) {
                progresso.mensagem(QStringLiteral("Assinando o XML do Lote ") + numero);
                AssinaXML(arquivo, QStringLiteral("LoteRps"));
            }
            // Validation follows signing, so the document checked is the one to be sent. The G2KA
            // integration skips it, but a preview does not.
            if (!g2ka)
                ValidarXML(arquivo);
            // Storing comes last, so a batch that failed to sign or validate never reaches
            // GravaLinhasDoLote. A preview stops before this point.
            if (!Previa) {
                if (!g2ka)
                    progresso.mensagem(QStringLiteral("Gravando os dados do Lote ") + numero);
                GravaLinhasDoLote(lote, arquivo);
            }
            algum = true;
        } catch (const std::exception& e) {
            // The log gets the bare reason, while the caller gets it with the prefix for the kind
            // of run. The new Exception carries only text, so the original type is lost to the
            // caller.
            const QString motivo = MensagemDe(e);
            GetLogNFSe()->Erro(this, QStringLiteral("FGerarValidarXmlNfse: ") + motivo);
            throw Exception(prefixo + motivo);
        }
    }
    return algum;
}

// City hall 2 always needs the consultation, and any other code except 0 never does. For 0 it
// depends on the stored RPS count: 3 gives false and 4 gives true, matching the root chosen at
// generation. An empty count converts to 0 and so needs none.
bool TClassGeraXMLNFSeBH::FConsultaLoteNecessaria(int Lote)
{
    if (prefeitura_ == 2)
        return true;
    if (prefeitura_ != 0)
        return false;
    return RetornaCampoComplNFSe(Lote, QStringLiteral("QuantidadeRPS")).toInt() > 3;
}

void TClassGeraXMLNFSeBH::ProcessarEmissao()
{
    const TCacheExecucao leituras;
    EmiteLotes(
        [this](TObjLoteRPS& Lote, int Numero) {
            // Counts the batch consultations made and is passed on to consultaRPSDoLote. It stays
            // 0 when none was needed and is 1 when the first one already found the batch
            // processed.
            int consultas = 0;
            try {
                TClassTransmiteNFSeBH(Conexao, CodEmpresa).FEnviaRPS(Numero);
                if (FConsultaLoteNecessaria(Numero)) {
                    bool processado = false;
                    // Waits before each consultation, including the first, to give the city time
                    // to process what was just sent. It stops at the first processed answer or
                    // after five attempts.
                    for (; consultas < 5 && !processado; ++consultas) {
                        PAguardaNFSe(15000);
                        GerarXMLConsultaLote(Numero);
                        processado = FLoteProcessado(Numero);
                    }
                    // Running out of attempts is not an error: the user is told to consult later
                    // and the emission goes on.
                    if (!processado)
                        AvisaConsultaPosterior(Lote.NumeroLote());
                }
                // Only the internal installation asks for each RPS here, and only when the batch
                // has neither an NFS-e nor an E10 error.
                if (instalacao::InstalacaoInterna() && !FLoteTemNFSe(Lote) && !FLoteTemErroE10(Numero))
                    consultaRPSDoLote(Lote, consultas);
            } catch (const std::exception& e) {
                // In the per-branch installation a city that never answered
                // may still have issued: each RPS is asked for on its own.
                const QString motivo = MensagemDe(e);
                // The failure is recognised by the wording of its message, so this text must stay
                // equal to the one used where the exception is raised. Any other failure is
                // rethrown unchanged.
                if (!instalacao::InstalacaoInterna()
                    || !motivo.contains(QStringLiteral("Não houve comunicação com a prefeitura")))
                    throw;
                ReconsultaAposFalha(motivo, [&] { return FReconsultaRPS(Lote); });
            }
        },
        true);
}

void TClassGeraXMLNFSeBH::consultaRPSDoLote(TObjLoteRPS& Lote, int ConsultasDoLote)
{
    for (int i = 0; i < Lote.Count(); ++i) {
        TObjRPS& rps = Lote.RPS(i);
        // The invoice data has to be loaded into the RPS before FProcessarConsulta is given it.
        PCarregaNotaRPS(rps, Lote.NumeroLote().toInt());
        QString resultado;
        FProcessarConsulta(Conexao, rps, resultado, Lote.NumeroLote(), sessaoAtual::codigoFilial());
        // Two texts are known outcomes; any other is taken as a smart-card failure and shown to
        // the user as it is. With 0 or 1 batch consultations the alert appears, with 2 or more it
        // does not, and in both cases the loop goes on to the next RPS.
        const bool falhaA3 = resultado != QStringLiteral("Concluído.") && resultado != QLatin1String("Erro.");
        if (falhaA3 && ConsultasDoLote < 2)
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível consultar a nota fiscal na secretaria da "
                                                       "fazenda antes da emissão do DANFE.\r")
                                            + resultado + QStringLiteral("\rSerá feita uma nova tentativa de consulta."),
                                        nullptr, QStringLiteral("Alerta."));
    }
}

// Both consultations follow the same path and differ only in file name, root element and
// transmitter method. The answer is not returned: callers look up the result afterwards, as
// ProcessarEmissao does with FLoteProcessado.
void TClassGeraXMLNFSeBH::consulta(int Lote, bool Situacao)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    lePrefeitura();
    const QString arquivo = arquivoBH(
        (Situacao ? QStringLiteral("temp_consulta_sit_%1.xml") : QStringLiteral("temp_consulta_lote_%1.xml")).arg(Lote));
    // The destructor deletes the request on every way out, including a throw from validation or
    // transmission. It is declared before the file is written so that no exit is missed.
    struct Apaga {
        QString arquivo;
        ~Apaga() { PApagaArquivo(arquivo); }
    } apaga{arquivo};
    const QString protocolo = ProtocoloDoLote(Lote);
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    GerarCabecalho();
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    gravaDocumentoBH(arquivo, documentoBH([&](QXmlStreamWriter& w) {
                         w.writeStartElement(Situacao ? QStringLiteral("ConsultarSituacaoLoteRpsEnvio")
                                                      : QStringLiteral("ConsultarLoteRpsEnvio"));
                         w.writeDefaultNamespace(RetornaNamespace());
                         w.writeStartElement(QStringLiteral("Prestador"));
                         elementoBH(w, QStringLiteral("Cnpj"), Cnpj);
                         elementoBH(w, QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
                         w.writeEndElement();
                         elementoBH(w, QStringLiteral("Protocolo"), protocolo);
                         w.writeEndElement();
                     }));
    // Only city hall 0 has its consultations checked against the schemas here.
    if (prefeitura_ == 0)
        ValidarXML(arquivo);
    TClassTransmiteNFSeBH transmissor(Conexao, CodEmpresa);
    if (Situacao)
        transmissor.FConsultaSituacaoLoteRPS(Lote, arquivo);
    else
        transmissor.FConsultaLoteRPS(Lote, arquivo);
}

void TClassGeraXMLNFSeBH::GerarXMLConsultaSituacao(int Lote) { consulta(Lote, true); }

void TClassGeraXMLNFSeBH::GerarXMLConsultaLote(int Lote) { consulta(Lote, false); }

void TClassGeraXMLNFSeBH::GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                   const QString& SerieNF, const QString& Motivo)
{
    // Under the integration the cancellation is handed over whole, before any company data is
    // loaded or any request is built.
    if (IntegracaoG2KA()) {
        CancelaIntegracaoG2KA(Motivo, NumNF, SerieNF, NumeroNFSe);
        return;
    }
    PAbreDadosBasicos();
    lePrefeitura();
    const bool a3 = FCertificadoA3NFSe(CodEmpresa);
    // An invoice that cannot be cancelled ends the call without an exception, so the caller cannot
    // tell this from a cancellation that was sent.
    if (!NFSeCancelavel(NumeroNFSe, NumNF, SerieNF))
        return;
    const ProgressoGeracao progresso(true);
    const QString arquivo = arquivoBH(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe + ".xml");
    // Besides the request, this removes a signed copy kept beside it: for NFS-e 15,
    // "temp_solicita_cancelamento_15.assinado.xml". The path is copied first because replace()
    // changes the string it is called on.
    struct Apaga {
        QString arquivo;
        ~Apaga()
        {
            PApagaArquivo(arquivo);
            PApagaArquivo(QString(arquivo).replace(QStringLiteral(".xml"), QStringLiteral(".assinado.xml")));
        }
    } apaga{arquivo};
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    GerarCabecalho();
    const QString ns = RetornaNamespace();
    gravaDocumentoBH(arquivo, documentoBH([&](QXmlStreamWriter& w) {
                         w.writeStartElement(QStringLiteral("CancelarNfseEnvio"));
                         w.writeDefaultNamespace(ns);
                         w.writeStartElement(QStringLiteral("Pedido"));
                         w.writeStartElement(QStringLiteral("InfPedidoCancelamento"));
                         w.writeAttribute(QStringLiteral("Id"), QStringLiteral("pedidocancelamento_") + NumeroNFSe);
                         w.writeStartElement(QStringLiteral("IdentificacaoNfse"));
                         elementoBH(w, QStringLiteral("Numero"), NumeroNFSe);
                         elementoBH(w, QStringLiteral("Cnpj"), Cnpj);
                         elementoBH(w, QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
                         elementoBH(w, QStringLiteral("CodigoMunicipio"), CodigoMunicipio);
                         w.writeEndElement();
                         elementoBH(w, QStringLiteral("CodigoCancelamento"), QStringLiteral("2"));
                         w.writeEndElement();
                         w.writeEndElement();
                         w.writeEndElement();
                     }));
    // With an A3 certificate the request is not signed at this point and goes on to validation as
    // it is.
    if (!a3) {
        progresso.mensagem(QStringLiteral("Assinando o XML"));
        AssinaXML(arquivo, QStringLiteral("InfPedidoCancelamento"));
    }
    ValidarXML(arquivo);
    TClassTransmiteNFSeBH(Conexao, CodEmpresa).FCancelaNFSe(NumeroNFSe, NumNF, SerieNF, arquivo);
}

// Loads the city code itself, so it can be called on its own. A code other than 0 or 2 matches
// neither branch, and the file is accepted without a schema check.
void TClassGeraXMLNFSeBH::ValidarXML(const QString& Arquivo)
{
    lePrefeitura();
    // No separator is added, so the executable's directory must already end in one.
    const QString pasta = FDiretorioExecutavel() + QStringLiteral("nfse_xsd");
    if (prefeitura_ == 0)
        PValidaXMLNFSe(Arquivo, pasta, {QStringLiteral("xmldsig-core-schema.xsd"), QStringLiteral("nfse.xsd")},
                       kNamespaceBH);
    else if (prefeitura_ == 2)
        PValidaXMLNFSe(Arquivo, pasta,
                       {QStringLiteral("xmldsig-core-schema_v01.xsd"), QStringLiteral("tipos_nfse_v01.xsd"),
                        QStringLiteral("nfse_pcrj_v01.xsd")},
                       kNamespaceRJ);
}
