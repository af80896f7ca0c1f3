#include "nfse/engine/transmission/transmite_nfse.h"

#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfse/engine/common/consultas_nfse.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/formulario_email.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/support/imprime_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

struct TNFSeEmail {
    QString Nome, NumeroNFSe, SerieNF, CodigoVerificacao, NumNF, Lote;
};

// Closes the progress window on every path out.
struct TProgressoEmailNFSe {
    TProgressoEmailNFSe() { PMostraProgressoNFSE(); }
    ~TProgressoEmailNFSe() { PFechaProgressoNFSE(); }
};

}  // namespace

QString TClassTransmiteNFSe::DiretorioXmlNFSe() const
{
    const auto parametros = TParanfseDao(Conexao).Busca(sessaoAtual::codigoFilial());
    QString pasta = parametros ? parametros->GetDiretorioxml().trimmed() : QString();
    if (pasta.isEmpty())
        pasta = FDiretorioExecutavel();
    return pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? pasta : pasta + QLatin1Char('/');
}

QString TClassTransmiteNFSe::CorpoEmailTexto(const QString& Nome, const QString& NumeroNFSe, const QString& Portal,
                                             const QString& Cnpj, const QString& CodigoVerificacao)
{
    return QStringList{QStringLiteral("Esta mensagem foi gerada automaticamente pelo Movanta Quiral."),
                       QStringLiteral(" "),
                       QStringLiteral("Sr(a) ") + Nome + QLatin1Char(','),
                       QStringLiteral(" "),
                       QStringLiteral("Estamos lhe enviando a Nota Fiscal de Serviço Eletrônica."),
                       QStringLiteral("Além do anexo, a mesma se encontra disponível para consulta no Portal Fiscal da "
                                      "Prefeitura Municipal."),
                       QStringLiteral("Para isso, efetue os procedimentos abaixo:"),
                       QStringLiteral(" "),
                       QStringLiteral("1) Acesse o Portal Fiscal da Prefeitura Municipal em ") + Portal,
                       QStringLiteral(" "),
                       QStringLiteral("2) Informe os seguintes dados:"),
                       QStringLiteral("      CPF/CNPJ: ") + Cnpj,
                       QStringLiteral("      Número:   ") + NumeroNFSe,
                       QStringLiteral("      Código de Verificação: ") + CodigoVerificacao,
                       QStringLiteral(" "),
                       QStringLiteral("3) Clique em consultar"),
                       QStringLiteral(" "),
                       QStringLiteral(" "),
                       QStringLiteral("Atenciosamente,")}
        .join(QStringLiteral("\r\n"));
}

QString TClassTransmiteNFSe::CorpoEmailHTML(const QString& Nome, const QString& NumeroNFSe, const QString& Portal,
                                            const QString& Cnpj, const QString& CodigoVerificacao)
{
    const QString espacos = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    QStringList h{
        QStringLiteral("<html>"),
        QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"></head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<font face=\"Verdana\" size=\"2\" color=\"black\">"),
        QStringLiteral("Esta mensagem foi gerada automaticamente pelo Movanta Quiral.<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<b>Sr(a) ") + Nome.toHtmlEscaped() + QStringLiteral(",</b><br>"),
        QStringLiteral("<br>"),
        QStringLiteral("Estamos lhe enviando a Nota Fiscal de Servi&ccedil;o Eletr&ocirc;nica.<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("Al&eacute;m do anexo, a mesma se encontra dispon&iacute;vel para consulta no Portal Fiscal da "
                       "Prefeitura Municipal.<br>"),
        QStringLiteral("Para isso, efetue os procedimentos abaixo:<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("1) Acesse o Portal Fiscal da Prefeitura Municipal, clicando <a href=\"") +
            Portal.toHtmlEscaped() + QStringLiteral("\">AQUI</a><br>"),
        QStringLiteral("2) Informe os seguintes dados:<br><br>"),
        espacos + QStringLiteral("<b>CPF/CNPJ:</b> ") + Cnpj.toHtmlEscaped() + QStringLiteral("<br>"),
        espacos + QStringLiteral("<b>N&uacute;mero:</b> ") + NumeroNFSe.toHtmlEscaped() + QStringLiteral("<br>"),
        espacos + QStringLiteral("<b>C&oacute;digo de Verifica&ccedil;&atilde;o:</b> ") +
            CodigoVerificacao.toHtmlEscaped() + QStringLiteral("<br><br>"),
        QStringLiteral("3) Clique em Consultar<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<b>Atenciosamente,</b>"),
        QStringLiteral("</font>")};
    if (instalacao::InstalacaoInterna())
        h << QStringLiteral("<font face=\"Verdana\" size=\"0.5\" color=\"black\"><br>n&atilde;o responda esse "
                            "e-mail, d&uacute;vidas procurar ") +
                 instalacao::EmailSuporte().toHtmlEscaped() + QStringLiteral("<br><br></font>");
    h << QStringLiteral("</body>") << QStringLiteral("</html>");
    return h.join(QStringLiteral("\r\n"));
}

void TClassTransmiteNFSe::EnviarEmailNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF)
{
    QString pdf;
    try {
        {
            const auto formulario = IFormularioEmail::Criar();
            if (formulario->OpcaoEnvio() == 0 && formulario->ServidorSMTP().trimmed().isEmpty()) {
                formulario->Configurar();
                return;
            }
        }
        const TProgressoEmailNFSe progresso;
        PMensagemProgressoNFSE(QStringLiteral("Buscando dados dos Clientes"));

        // The invoice takes the customer's current address.
        try {
            PIniciaTransacao(Conexao, 1);
            TComplnfDao(Conexao).AtualizaEmailDoCliente(CodEmpresa(), NumNF, SerieNF);
            PConfirmaTransacao(Conexao, 1);
        } catch (const std::exception& e) {
            PCancelaTransacao(Conexao, 1);
            TMessageUtil::MostrarErro(QStringLiteral("Erro atualização de dados do e-mail. ") + QLatin1Char('\r') +
                                      QStringLiteral("Motivo : ") + MensagemDe(e));
        }

        if (NumeroNFSe.trimmed().isEmpty() || NumNF.trimmed().isEmpty() || SerieNF.trimmed().isEmpty())
            throw Exception(QStringLiteral("Informe ao menos uma NFS-e a ser enviada por e-mail"));
        QList<TNFSeEmail> notas;
        QStringList enderecos;
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && !notas.isEmpty())
                continue;  // the customer's own address only without the invoice's
            for (const TConsultasNFSe::TDestinatarioEmail& d :
                 TConsultasNFSe::DestinatariosEmail(Conexao, i, CodEmpresa(), NumeroNFSe, NumNF, SerieNF)) {
                const QString numero = d.NumeroNFSe;
                if (std::none_of(notas.begin(), notas.end(), [&](const TNFSeEmail& n) { return n.NumeroNFSe == numero; }))
                    notas.append({d.Nome.left(50), numero, d.SerieNF, d.CodigoVerificacao, d.NumNF, d.Lote});
                const QString email = d.Email;
                if (!email.trimmed().isEmpty() && !enderecos.contains(email))
                    enderecos << email;
            }
        }
        if (notas.isEmpty())
            return;

        const auto parametros = TParanfseDao(Conexao).Busca(CodEmpresa());
        const QString portal = parametros ? parametros->GetPortalfiscal() : QString();
        const QString cnpj = FRetornaCampoTabela(Conexao, QStringLiteral("FILIAIS"), QStringLiteral("CGC"),
                                                 QStringLiteral("CODEMPRESA"), CodEmpresa());
        const QString pasta = FDiretorioXSDNFSe() + QLatin1Char('/');
        QDir().mkpath(pasta);
        for (const TNFSeEmail& nota : std::as_const(notas)) {
            pdf = pasta + QStringLiteral("nfse_") + nota.NumeroNFSe + QStringLiteral(".pdf");
            const QString xml = DiretorioXmlNFSe() + QStringLiteral("XML_NFSE") + FStrZero(nota.NumNF, 8) +
                                QStringLiteral(".XML");
            const QString conteudo = TComplnfseDao(Conexao).NFSeGerada(CodEmpresa(), nota.Lote);
            QSaveFile arquivoXml(xml);
            if (!arquivoXml.open(QIODevice::WriteOnly) || arquivoXml.write(conteudo.toUtf8()) < 0 || !arquivoXml.commit())
                throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + xml);
            const QString html = CorpoEmailHTML(nota.Nome, nota.NumeroNFSe, portal, cnpj, nota.CodigoVerificacao);
            if (!TDmImprimeNFSe(Conexao).ExportarPDF(CodEmpresa(), nota.NumeroNFSe, nota.NumNF, nota.SerieNF, pdf))
                throw Exception(QStringLiteral("Não foi possível gerar o PDF da NFS-e ") + nota.NumeroNFSe);
            const auto formulario = IFormularioEmail::Criar();
            formulario->AdicionarAnexo(pdf);
            formulario->AdicionarAnexo(xml);
            formulario->DefinirTextoAlternativo(QStringLiteral("Este e-mail contém Anexos e HTML"));
            for (const QString& endereco : std::as_const(enderecos)) {
                const bool cliente = formulario->OpcaoEnvio() == 1;
                formulario->DefinirMensagem(
                    endereco.trimmed(), QStringLiteral("NFS-e: ") + nota.NumeroNFSe.trimmed(),
                    cliente ? CorpoEmailTexto(nota.Nome, nota.NumeroNFSe, portal, cnpj, nota.CodigoVerificacao) : html,
                    !cliente, false);
                PMensagemProgressoNFSE(QStringLiteral("Enviando e-mail para ") + nota.Nome);
                formulario->Enviar();
            }
            QFile::remove(pdf);
            pdf.clear();
        }
    } catch (const std::exception& e) {
        if (!pdf.isEmpty())
            QFile::remove(pdf);
        TMessageUtil::MostrarInformacao(MensagemDe(e));
    }
}
