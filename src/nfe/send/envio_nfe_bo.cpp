#include "nfe/send/envio_nfe_bo.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/log/log.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/rotinas_pedido_documento.h"

namespace {

using G = TClassGerarXmlNfe;

void logEnvio(const QString& Texto)
{
    GetLog()->Info("TfEnviarNFE", Texto);
}

const QString kLembreteReimpressao = QStringLiteral("Tente reimprimir através da Pesquisa/Status NF-e");

bool conectadoQuatroVezes()
{
    bool conectado = trocaNFe::internet(false);
    for (int i = 0; i < 3 && !conectado; ++i) {
        trocaNFe::esperar(200);
        conectado = trocaNFe::internet(false);
    }
    return conectado;
}

// The cancel check stays registered exactly while the run lasts.
struct TRegistroCancelamento {
    explicit TRegistroCancelamento(IStatusEnvioNFe& J)
    {
        PRegistraVerificaCancelamento([&J] { return J.EscPressionado(); });
    }
    ~TRegistroCancelamento() { PRegistraVerificaCancelamento({}); }
};

}  // namespace

bool TEnvioNFeBO::FMensagemAmigavel(TSQLConnection* Conexao, const QString& Texto)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE");
    q.Open();
    bool achou = false;
    for (; !q.Eof() && !achou; q.Next()) {
        const auto& campo = q.FieldByName(QStringLiteral("MENSAGEMAMIGAVEL"));
        if (!campo.IsNull() && !campo.AsString().isEmpty() && Texto.contains(campo.AsString()))
            achou = true;
    }
    q.Close();
    return achou;
}

QString TEnvioNFeBO::ProcessarEnvio(TSQLConnection* Conexao, const QString& CodEmpresa, IStatusEnvioNFe& Janela,
                                    const TOpcoesEnvioNFe& Opcoes)
{
    TRegistroCancelamento cancelamento(Janela);
    TNotasNFe notas;
    QString resultado;
    const QString numero = Opcoes.NumNF;
    const auto saiu = [&] {
        Janela.SetStatus(QStringLiteral("T"));
        logEnvio(QStringLiteral("ESC Tela"));
        return QStringLiteral("Saiu");
    };
    if (Opcoes.IniciarSVC)
        registroDetalhe::naoImplementada();

    Janela.AtualizaMensagem(QStringLiteral("Gerando XML."));
    logEnvio(QStringLiteral("Sistema em Modo Normal"));
    G::GerarXMLNFe(Conexao, CodEmpresa, QStringLiteral("1"), numero, Opcoes.Serie, QStringLiteral("S"), notas,
                   Opcoes.OpcaoVencimentos, false, resultado);
    if (!resultado.isEmpty()) {
        logEnvio(QStringLiteral("Não foi possível gerar o XML: ") + resultado);
        return resultado;
    }
    if (Janela.EscPressionado())
        return saiu();
    Janela.AtualizaMensagem(QStringLiteral("Transmitindo XML."));
    logEnvio(QStringLiteral("Transmitindo Nota: ") + numero);
    G::FTransmitirXML(Conexao, CodEmpresa, notas, false, true, false, resultado);
    if (resultado.isEmpty() && Janela.EscPressionado())
        return saiu();
    if (!resultado.isEmpty()) {
        if (resultado.left(36) == QStringLiteral("Falha de comunicação com a internet.")) {
            logEnvio(resultado);
            return resultado;
        }
        QString motivo;
        bool rejeicao = true;
        if (resultado.left(10) == QLatin1String("-Rejeicao-"))
            motivo = resultado.mid(10);
        else if (resultado.mid(4, 11) == QLatin1String("- Rejeicao:"))
            motivo = resultado.mid(15);
        else if (resultado.trimmed().contains(QLatin1String("- Rejeicao:")) || FMensagemAmigavel(Conexao, resultado))
            motivo = resultado;
        else
            rejeicao = false;
        if (rejeicao) {
            logEnvio(QStringLiteral("Rejeicao: ") + motivo + QStringLiteral(". Nota: ") + numero);
            return QStringLiteral("No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo.\r\n")
                   + motivo;
        }
        if (resultado.left(12) == QLatin1String("Uso Denegado")) {
            QString denegacao;
            PRetornaMotivoDenegacao(CodEmpresa, notas.Numeros.value(0), notas.Series.value(0), Conexao, true, false,
                                    denegacao);
            logEnvio(QStringLiteral("Uso Denegado. ") + resultado + QStringLiteral(". Nota: ") + numero);
            return denegacao + QStringLiteral("\r\nA numeração da nota fiscal não poderá ser reutilizada.");
        }
        // Any other text: the authority could not be reached.
        if (Janela.EscPressionado())
            return saiu();
        if (conectadoQuatroVezes() && trocaNFe::internet(false)) {
            if (Janela.EscPressionado())
                return saiu();
            Janela.AtualizaMensagem(QStringLiteral("Falha de comunicação com SEFAZ, iniciando envio SVC."));
            logEnvio(QStringLiteral("Falha de comunicação com SEFAZ, iniciando envio SVC."));
            if (!G::PConsultarChaveAcesso(Conexao, CodEmpresa, notas.Numeros.value(0), notas.Series.value(0),
                                          notas.Chaves.value(0), true))
                registroDetalhe::naoImplementada();
            resultado.clear();
        } else {
            if (Janela.EscPressionado())
                return saiu();
            trocaNFe::internet(true);
            TMessageUtil::MostrarAlerta(
                QStringLiteral("No envio da Nota Fiscal Eletrônica houve falha de comunicação \rcom a SEFAZ.\r\n"
                               "Consulte a NF-e, pela rotina de NF-e -> Pesquisa Status NF-e."),
                nullptr, QStringLiteral("Alerta"));
            logEnvio(QStringLiteral("NF enviada para Pesquisa Status NF-e.. Nota: ") + numero);
            return QStringLiteral("Falha de comunicação com a internet.");
        }
    }

    // Checks after an authorisation.
    Janela.AtualizaMensagem(QStringLiteral("Conferindo Protocolo."));
    logEnvio(QStringLiteral("Conferindo ChaveAcesso. Nota: ") + numero);
    if (!G::FConfirmaAutorizacaoLote(Conexao, CodEmpresa, numero, Opcoes.Serie)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("No envio da Nota Fiscal Eletrônica houve inconsistência da chave\rde acesso com o arquivo "
                           "xml retornado pela SEFAZ.\r\n\r\nVerificar na função pesquisa status NF-e a situação "
                           "desta nota\rfiscal eletrônica com a opção de consultar."),
            nullptr, QStringLiteral("Operação Cancelada"));
        return QStringLiteral("Chave");
    }
    logEnvio(QStringLiteral("Conferindo Protocolo. Nota: ") + numero);
    if (!G::FNotaAutorizadaRegistrada(Conexao, CodEmpresa, numero, numero, Opcoes.Serie)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O número do protocolo da NF-e não foi registrado ou status da "
                                                   "NF-e difere de autorizada."),
                                    nullptr, QStringLiteral("Atenção."));
        return QStringLiteral("Inconsistencia");
    }
    bool imprimir = true;
    const auto paranfe = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    if (paranfe->GetUsaenviosincrono() != 1 && paranfe->GetConsultarnfe().trimmed() == QLatin1String("S")) {
        Janela.AtualizaMensagem(QStringLiteral("Consultando NF-e."));
        logEnvio(QStringLiteral("Consultando NF-e. Nota: ") + numero);
        imprimir = false;
        QString mensagem, protocolo, dataHora, mensagemRetorno, cStat;
        for (int tentativa = 0; tentativa < 3 && !imprimir; ++tentativa) {
            G::FConsultaNotaSefaz(Conexao, notas.Chaves.value(0), mensagem, false, CodEmpresa, protocolo, dataHora,
                                  mensagemRetorno, cStat);
            imprimir = !mensagem.isEmpty();
        }
        if (!G::FAutorizada(cStat)) {
            if (cStat == QLatin1String("999"))
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Não foi possível consultar a NF-e na SEFAZ. \rRealize a consulta manualmente "
                                   "através da rotina \"Nf-e/Pesquisa Status\" ou no portal da SEFAZ utilizando a "
                                   "chave de acesso."),
                    nullptr, QStringLiteral("Atenção."));
            else
                TMessageUtil::MostrarAlerta(QStringLiteral("Nota fiscal eletrônica não foi autorizada. \r") +
                                                (mensagem == QStringLiteral("Concluído.") ? mensagemRetorno : mensagem),
                                            nullptr, QStringLiteral("Atenção."));
            logEnvio(QStringLiteral("Inconsistencia. Nota: ") + numero);
            return QStringLiteral("Inconsistencia");
        }
    }
    if (!imprimir)
        return QString();
    logEnvio(QStringLiteral("Gerar Danfe. Nota: ") + numero);
    QString erroDanfe;
    if (IDanfeEnvioNFe* danfe = Registro<IDanfeEnvioNFe>::atual()) {
        try {
            erroDanfe = danfe->FGerarDanfe(Conexao, CodEmpresa, numero, Opcoes.Serie, Opcoes.ImprimirDanfe,
                                           Opcoes.ImprimirDanfe, Opcoes.ForcarImpressaoDireta, Opcoes.Copias);
        } catch (const std::exception& e) {
            erroDanfe = MensagemDe(e);
        }
    } else if (Opcoes.ImprimirDanfe) {
        erroDanfe = QStringLiteral("Rotina não implementada!");
    }
    if (!erroDanfe.isEmpty())
        TMessageUtil::MostrarAlerta(erroDanfe + QStringLiteral("\r") + kLembreteReimpressao, nullptr,
                                    QStringLiteral("Atenção."));
    return QString();
}
