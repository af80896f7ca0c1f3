/*
 * Writes a note's XML files into the branch's NF-e folder from the columns stored for it, and
 * mails the note to the customer or to the branch. Both file builders return the path, also left
 * in Arquivo, and raise when the file cannot be written. The distribution file prefers the stored
 * protocol XML and is otherwise put together again from the authority's saved answer. The mail
 * routine gathers the addresses, composes one subject, body and attachment list, and sends them
 * address by address, storing the outcome on the note.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/log/log.h"
#include "access/filiais/filiais_email_dao.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/email_sender.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace distribuicaoNFeDetalhe {

// Gives the folder with forward slashes and exactly one at the end, so a file name can be joined
// directly: "C:\NFE\\" becomes "C:/NFE/". An empty setting gives "/".
QString pastaDistribuicao(const QString& Pasta)
{
    QString p = Pasta.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p + QLatin1Char('/');
}

}  // namespace distribuicaoNFeDetalhe

using distribuicaoNFeDetalhe::pastaDistribuicao;

// Extracts the protocol for this key from a saved answer of the authority. The loaders take a
// file, so the text goes through a working copy that is deleted at the end. ProtNFe starts as
// "---" and keeps that value when the answer can be read in neither form.
QString TClassGerarXmlNfe::FRetornaProtNFe(const QString& ArquivoDistribuicao, const QString& Chave,
                                           const QString& Resposta, QString& ProtNFe, const QString& Namespace)
{
    ProtNFe = QStringLiteral("---");
    QString trabalho = ArquivoDistribuicao;
    // "NFE_123.xml" gives "NFE_123_r.xml", whatever the case of the extension. A name without it
    // gets the suffix appended below, so the working copy does not overwrite the distribution
    // file.
    trabalho.replace(QRegularExpression(QStringLiteral("\\.xml$"), QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("_r.xml"));
    if (trabalho == ArquivoDistribuicao)
        trabalho += QStringLiteral("_r.xml");
    trocaNFe::gravarTexto(trabalho, Resposta.toUtf8());
    try {
        const auto r = nfe::LoadretConsReciNFe(trabalho);
        const auto lista = r->Get_protNFe();
        TListaProtNFe protocolos;
        for (int i = 0; i < lista->Count(); ++i)
            protocolos.append(lista->Get_Item(i));
        ProtNFe = FMontaProtNFe(Chave, Namespace, protocolos);
    } catch (const std::exception&) {
        // An answer that does not load as a lot query result is tried as the reply to the send
        // itself, which holds a single protocol or none. A second failure is swallowed because
        // "---" already tells the caller.
        try {
            const auto r = nfe::LoadretEnviNFe(trabalho);
            if (const auto prot = r->Get_protNFe())
                ProtNFe = FMontaProtNFe(Chave, Namespace, {prot});
        } catch (const std::exception&) {
        }
    }
    PApagaArquivo(trabalho);
    return ProtNFe;
}

// Uses PROTNFEASSINADAXML as it stands when it is filled. Otherwise the protocol is sought in
// RETORNOENVIOXML under the note's key and FMontaProcNFe builds the document; without a readable
// answer it receives an empty protocol.
QString TClassGerarXmlNfe::FGerarArquivoDistribuicao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& NumNF, const QString& Serie, QString& Arquivo)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    Arquivo = pastaDistribuicao(p->GetDiretorioxml()) + QStringLiteral("NFE_") + NumNF.trimmed() + QStringLiteral(".xml");
    TComplnfeDao complementos(Conexao);
    QString texto = complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("PROTNFEASSINADAXML"));
    if (texto.trimmed().isEmpty()) {
        const QString resposta =
            complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("RETORNOENVIOXML"));
        QString protNFe;
        if (!resposta.trimmed().isEmpty()) {
            const QString portal =
                p->GetPortalfiscal().trimmed().isEmpty() ? kNamespaceNFe : p->GetPortalfiscal().trimmed();
            FRetornaProtNFe(Arquivo,
                            complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed(),
                            resposta, protNFe, portal);
            // The "---" mark must not enter the document as if it were protocol XML.
            if (protNFe == QLatin1String("---"))
                protNFe.clear();
        }
        texto = FMontaProcNFe(Conexao, CodEmpresa, NumNF, Serie, protNFe);
    }
    if (!trocaNFe::gravarTexto(Arquivo, texto.toUtf8()))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Arquivo);
    return Arquivo;
}

// Writes the signed XML under a declaration of its own. An empty column still produces a file,
// holding only that declaration.
QString TClassGerarXmlNfe::FGerarArquivoDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                              const QString& Serie, QString& Arquivo)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    Arquivo = pastaDistribuicao(p->GetDiretorioxml()) + QStringLiteral("DANF") + NumNF.trimmed() + QStringLiteral(".xml");
    QString assinada =
        TComplnfeDao(Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("NFEASSINADAXML")).trimmed();
    // The signer's own declaration would make the file a second one.
    if (assinada.startsWith(QLatin1String("<?xml")))
        assinada = assinada.mid(assinada.indexOf(QLatin1String("?>")) + 2).trimmed();
    const QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + assinada;
    if (!trocaNFe::gravarTexto(Arquivo, texto.toUtf8()))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Arquivo);
    return Arquivo;
}

// Returns the body as separate lines for the caller to join; the empty strings are its blank
// lines. An empty Endereco drops the consultation sentence together with the key.
QStringList TClassGerarXmlNfe::FMontaCorpoEmail(const QString& Nome, const QString& Empresa, const QString& Endereco,
                                                const QString& Chave, const QString& Ambiente, const QString& NumNF)
{
    QStringList linhas{QStringLiteral("Sr(a) ") + Nome, QString(), QString(),
                       QStringLiteral("Atendendo a solicitação da Secretaria da Fazenda, estamos lhe enviando este e-mail "
                                      "referente a nota fiscal eletrônica de número ")
                           + NumNF + QLatin1Char('.'),
                       QString()};
    if (Ambiente == QLatin1String("2"))
        linhas << QStringLiteral("Nota Fiscal Eletrônica em fase de homologação.");
    linhas << QString();
    if (!Endereco.isEmpty())
        linhas << QStringLiteral("Para consultar a Nota Fiscal Eletrônica, copie a chave de acesso ") + Chave
                      + QStringLiteral(", e clique no link ao lado ") + Endereco;
    linhas << QString() << QString() << QStringLiteral("Atenciosamente, ") << QString() << Empresa;
    return linhas;
}

// A sender registered through Registro replaces the built-in one completely, and its answer is
// returned as it is.
bool TClassGerarXmlNfe::FEnviarEmail(TSQLConnection* Conexao, const QString& Destinatario, const QString& Assunto,
                                     const QString& Corpo, const QStringList& Anexos)
{
    if (const auto& envio = Registro<TEnvioEmailNFe>::atual())
        return envio(Conexao, Destinatario.trimmed(), Assunto.trimmed(), Corpo.trimmed(), Anexos);
    const auto remetente = TEmailSender::Create(Conexao);
    remetente->DefinirAssunto(Assunto.trimmed());
    remetente->DefinirCorpo(Corpo.trimmed());
    remetente->DefinirAnexos(Anexos);
    return remetente->Enviar(Destinatario.trimmed(), true);
}

// Answers false when no address is found. The branch copy uses only the branch's own list; a
// customer send takes the addresses of the note, then the client record, then the client's
// contacts.
bool TClassGerarXmlNfe::FEnviarEmailNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& Serie, const QString& Anexo, bool EhCancelamento,
                                        bool ParaFilial)
{
    const QStringList filial =
        TFiliaisDao(Conexao).RetornaCampos(CodEmpresa, {QStringLiteral("NOMEEMPRESA"), QStringLiteral("ESTADO")});
    const QString empresa = filial.value(0).trimmed();
    const QString estado = filial.value(1).trimmed();
    const QString codCliente = TNfsaidcDao(Conexao).RetornaCodCliente(CodEmpresa, NumNF.trimmed(), Serie);
    TComplnfeDao complementos(Conexao);
    const QString chave = complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed();
    QString nome;
    QStringList enderecos;
    // Blank addresses and repeats are dropped after trimming; two spellings that differ in letter
    // case count as different.
    const auto acrescentar = [&](const QString& Email) {
        if (!Email.trimmed().isEmpty() && !enderecos.contains(Email.trimmed()))
            enderecos << Email.trimmed();
    };
    if (ParaFilial) {
        for (const QString& email : TFiliaisEmailDao(Conexao).RetornaEmails(CodEmpresa))
            acrescentar(email);
    } else {
        for (const auto& [nomeNota, email] : TComplnfDao(Conexao).RetornaEmails(CodEmpresa, NumNF.trimmed(), Serie))
            if (!email.isEmpty()) {
                nome = nomeNota;
                acrescentar(email);
            }
        QString nomeCliente, contato, emailCliente;
        // The client record's e-mail is only a fallback for a note without addresses, and then the
        // greeting prefers the contact to the client's name. The contacts' NF-e addresses below
        // are added in either case.
        if (TClienteDao(Conexao).RetornaContato(codCliente, nomeCliente, contato, emailCliente)
            && enderecos.isEmpty()) {
            nome = contato.isEmpty() ? nomeCliente : contato;
            acrescentar(emailCliente);
        }
        for (const QString& email : TClientecontatosDao(Conexao).RetornaEmailsNFe(codCliente))
            acrescentar(email);
    }
    if (enderecos.isEmpty()) {
        // Only a customer send tells the user that an address is missing; a branch copy ends
        // quietly.
        if (!ParaFilial)
            TMessageUtil::MostrarAlerta(
                QStringLiteral("E-mail não pode ser enviado pois o campo não foi informado no cadastro do cliente."));
        return false;
    }
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    const QString ambiente = p->GetTipoambiente().trimmed();
    const QString consulta =
        FRetornaURLWebService(Conexao, estado, QStringLiteral("C"), ambiente, p->GetVersaolayout().trimmed());
    const QString pasta = pastaDistribuicao(p->GetDiretorioxml());
    const QString pdf = pasta + NumNF.trimmed() + QStringLiteral(".pdf");
    const QString termo = pasta + QStringLiteral("TERMOREMESSANF") + NumNF.trimmed() + QStringLiteral(".pdf");
    const QString corpo = FMontaCorpoEmail(nome, empresa, consulta, chave, ambiente, NumNF.trimmed()).join(QLatin1Char('\n'));
    const QString assunto = (EhCancelamento ? QStringLiteral("Cancelamento Nota Fiscal Eletrônica - Número: ")
                                            : QStringLiteral("Nota Fiscal Eletrônica - Número: "))
                            + NumNF.trimmed();
    QStringList anexos;
    if (!Anexo.isEmpty())
        anexos << Anexo;
    // A cancellation leaves both PDFs out. Otherwise the note's PDF is listed without looking on
    // the disk, so it has to be generated beforehand, while the second one goes only when its file
    // is there.
    if (p->GetEnviopdf().trimmed() == QLatin1String("S") && !EhCancelamento) {
        anexos << pdf;
        if (QFile::exists(termo))
            anexos << termo;
    }
    bool enviado = false;
    // A refused send is stored as "N" and the loop goes on, but a status that cannot be stored
    // raises and leaves the remaining addresses unsent.
    for (const QString& endereco : enderecos) {
        enviado = FEnviarEmail(Conexao, endereco, assunto, corpo, anexos);
        try {
            // The row's series as stored, padded or not.
            complementos.GravaEnvioEmail(CodEmpresa, NumNF, Serie, enviado ? QStringLiteral("S") : QStringLiteral("N"));
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao gravar status. Motivo: %1").arg(MensagemDe(e)));
        }
    }
    return enviado;
}
