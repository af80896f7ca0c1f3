#include "access/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/log/log.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/email_sender.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace distribuicaoNFeDetalhe {

QString pastaDistribuicao(const QString& Pasta)
{
    QString p = Pasta.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p + QLatin1Char('/');
}

}  // namespace distribuicaoNFeDetalhe

using trocaNFe::colunaComplNFe;
using distribuicaoNFeDetalhe::pastaDistribuicao;

QString TClassGerarXmlNfe::FRetornaProtNFe(const QString& ArquivoDistribuicao, const QString& Chave,
                                           const QString& Resposta, QString& ProtNFe, const QString& Namespace)
{
    ProtNFe = QStringLiteral("---");
    QString trabalho = ArquivoDistribuicao;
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

QString TClassGerarXmlNfe::FGerarArquivoDistribuicao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& NumNF, const QString& Serie, QString& Arquivo)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    Arquivo = pastaDistribuicao(p->GetDiretorioxml()) + QStringLiteral("NFE_") + NumNF.trimmed() + QStringLiteral(".xml");
    QString texto = colunaComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("PROTNFEASSINADAXML"));
    if (texto.trimmed().isEmpty()) {
        const QString resposta = colunaComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("RETORNOENVIOXML"));
        QString protNFe;
        if (!resposta.trimmed().isEmpty()) {
            const QString portal =
                p->GetPortalfiscal().trimmed().isEmpty() ? kNamespaceNFe : p->GetPortalfiscal().trimmed();
            FRetornaProtNFe(Arquivo, colunaComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed(),
                            resposta, protNFe, portal);
            if (protNFe == QLatin1String("---"))
                protNFe.clear();
        }
        texto = FMontaProcNFe(Conexao, CodEmpresa, NumNF, Serie, protNFe);
    }
    if (!trocaNFe::gravarTexto(Arquivo, texto.toUtf8()))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Arquivo);
    return Arquivo;
}

QString TClassGerarXmlNfe::FGerarArquivoDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                              const QString& Serie, QString& Arquivo)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    Arquivo = pastaDistribuicao(p->GetDiretorioxml()) + QStringLiteral("DANF") + NumNF.trimmed() + QStringLiteral(".xml");
    QString assinada = colunaComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("NFEASSINADAXML")).trimmed();
    // The signer's own declaration would make the file a second one.
    if (assinada.startsWith(QLatin1String("<?xml")))
        assinada = assinada.mid(assinada.indexOf(QLatin1String("?>")) + 2).trimmed();
    const QString texto = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + assinada;
    if (!trocaNFe::gravarTexto(Arquivo, texto.toUtf8()))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + Arquivo);
    return Arquivo;
}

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

bool TClassGerarXmlNfe::FEnviarEmailNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                        const QString& Serie, const QString& Anexo, bool EhCancelamento,
                                        bool ParaFilial)
{
    const auto um = [&](const QString& Sql, const std::function<void(TSQLQuery&)>& Ler) {
        TSQLQuery q(Conexao);
        q.SQL() << Sql;
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        if (Sql.contains(QLatin1String(":PNUMNF"))) {
            q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF.trimmed());
            q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        }
        q.Open();
        for (; !q.Eof(); q.Next())
            Ler(q);
        q.Close();
    };
    const auto campo = [](TSQLQuery& q, const char* Nome) {
        return q.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed();
    };
    QString empresa, estado, codCliente;
    um(QStringLiteral("SELECT NOMEEMPRESA, ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"), [&](TSQLQuery& q) {
        empresa = campo(q, "NOMEEMPRESA");
        estado = campo(q, "ESTADO");
    });
    um(QStringLiteral("SELECT CODCLIENTE FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                      "SERIE = :PSERIE"),
       [&](TSQLQuery& q) { codCliente = campo(q, "CODCLIENTE"); });
    const QString chave = colunaComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed();
    QString nome;
    QStringList enderecos;
    const auto acrescentar = [&](const QString& Email) {
        if (!Email.trimmed().isEmpty() && !enderecos.contains(Email.trimmed()))
            enderecos << Email.trimmed();
    };
    if (ParaFilial) {
        um(QStringLiteral("SELECT EMAIL FROM FILIAISEMAIL WHERE CODEMPRESA = :PCODEMPRESA ORDER BY CODEMAIL"),
           [&](TSQLQuery& q) { acrescentar(campo(q, "EMAIL")); });
    } else {
        um(QStringLiteral("SELECT NOME, EMAIL FROM COMPLNF WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                          "SERIE = :PSERIE"),
           [&](TSQLQuery& q) {
               if (!campo(q, "EMAIL").isEmpty()) {
                   nome = campo(q, "NOME");
                   acrescentar(campo(q, "EMAIL"));
               }
           });
        TSQLQuery c(Conexao);
        c.SQL() << QStringLiteral("SELECT NOME, CONTATO, EMAIL FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
        c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(codCliente);
        c.Open();
        if (enderecos.isEmpty() && !c.Eof()) {
            nome = campo(c, "CONTATO").isEmpty() ? campo(c, "NOME") : campo(c, "CONTATO");
            acrescentar(campo(c, "EMAIL"));
        }
        c.Close();
        TSQLQuery k(Conexao);
        k.SQL() << QStringLiteral("SELECT EMAIL FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE AND "
                                  "ENVIAREMAILNFE = 1 ORDER BY CODCLIENTECONTATOS");
        k.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(codCliente);
        k.Open();
        for (; !k.Eof(); k.Next())
            acrescentar(campo(k, "EMAIL"));
        k.Close();
    }
    if (enderecos.isEmpty()) {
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
    if (p->GetEnviopdf().trimmed() == QLatin1String("S") && !EhCancelamento) {
        anexos << pdf;
        if (QFile::exists(termo))
            anexos << termo;
    }
    bool enviado = false;
    for (const QString& endereco : enderecos) {
        enviado = FEnviarEmail(Conexao, endereco, assunto, corpo, anexos);
        try {
            TSQLQuery u(Conexao);
            // The row's series as stored, padded or not.
            u.SQL() << QStringLiteral("UPDATE COMPLNFE SET ENVIOEMAIL = :PENVIO") + trocaNFe::kChaveComplNFe;
            u.ParamByName(QStringLiteral("PENVIO")).SetAsString(enviado ? QStringLiteral("S") : QStringLiteral("N"));
            trocaNFe::chaveComplNFe(u, CodEmpresa, NumNF, Serie);
            u.ExecSQL();
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao gravar status. Motivo: %1").arg(MensagemDe(e)));
        }
    }
    return enviado;
}
