#include "shell/atualizacao/atualizacao_agendada.h"

#include "shell/inicio/versoescab_dao.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <QTime>

namespace {

const QString kFormatoMinuto = QStringLiteral("dd/MM/yyyy hh:mm");

bool vazio(QString texto)
{
    texto.remove(QLatin1Char('/')).remove(QLatin1Char(':')).remove(QLatin1Char('_'));
    return texto.trimmed().isEmpty();
}

}  // namespace

QString MensagemAtualizacaoAgendada(const QDateTime& Agora)
{
    try {
        auto conexao = TConexao::getInstancia()->CriarConexao();
        QString hora;
        QString usuario;
        QDate dia;
        if (!TVersoescabDao::Agendamento(conexao.get(), dia, hora, usuario))
            return {};
        conexao->Close();
        if (dia != Agora.date())
            return {};
        const QDateTime agendado = QDateTime::fromString(
            dia.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + hora.trimmed(), kFormatoMinuto);
        if (!agendado.isValid())
            return {};
        if (Agora.addSecs(5 * 60).toString(kFormatoMinuto) != agendado.toString(kFormatoMinuto))
            return {};
        return QStringLiteral("Atenção\rConforme agendado pelo usuário ") + usuario + QStringLiteral(",\ras ")
               + hora.mid(0, 2) + QStringLiteral("h") + hora.mid(3, 2) + QStringLiteral("m ")
               + QStringLiteral("será iniciado a atualização automática do sistema Movanta.\r"
                                "Você tem apenas 5 minutos para fechar todo o sistema.");
    } catch (const std::exception&) {
        return {};
    }
}

bool VerificaAgendamento()
{
    const QString texto = MensagemAtualizacaoAgendada(relogio::agora());
    if (texto.isEmpty())
        return false;
    TMessageUtil::MostrarInformacao(texto);
    return true;
}

bool FValidaDataAgendamento(QString& Texto, QWidget* Campo)
{
    const QDate hoje = relogio::hoje();
    if (vazio(Texto)) {
        Texto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
        return true;
    }
    QString completa;
    try {
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        completa = TFuncoes::CompletarData(Texto, paracad ? paracad->GetAnobase() : 0);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e), Campo);
        return false;
    }
    const QDate data = QDate::fromString(completa.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Data inválida."), Campo);
        return false;
    }
    Texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    if (data < hoje) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A data de agendamento não pode ser menor que a data atual!"), Campo);
        return false;
    }
    const int dias = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("DIASPARAATUALIZAR"))->GetCampoInteger();
    if (data > hoje.addDays(dias)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A data de agendamento não pode ter mais de ") + QString::number(dias)
                                        + QStringLiteral(" dia(s) a partir da data atual!"),
                                    Campo);
        return false;
    }
    return true;
}

bool FValidaHoraAgendamento(const QString& Hora, const QDate& Data, QWidget* Campo)
{
    if (vazio(Hora)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe a hora de agendamento para atualização da versão."), Campo);
        return false;
    }
    QString mensagem;
    if (!TFuncoes::ValidarHora(Hora, mensagem)) {
        TMessageUtil::MostrarAlerta(mensagem.isEmpty() ? QStringLiteral("Hora inválida!") : mensagem, Campo);
        return false;
    }
    const QDateTime agora = relogio::agora();
    if (Data == agora.date()) {
        const int minutos = Hora.mid(0, 2).toInt() * 60 + Hora.mid(3, 2).toInt();
        if (minutos < agora.time().hour() * 60 + agora.time().minute()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("A hora deve ser superior a hora atual."), Campo);
            return false;
        }
    }
    return true;
}

bool FGravaAgendamento(const QDate& Data, const QString& Hora, const QString& Usuario)
{
    QString hora = Hora;
    if (hora.mid(0, 2) == QLatin1String("00") && hora.mid(3, 2) == QLatin1String("15"))
        hora = QStringLiteral("00:16");
    TConexao* conexao = TConexao::getInstancia();
    try {
        conexao->IniciarTransacao(1);
        const bool alterou = TVersoescabDao::GravaAgendamento(conexao->GetConexao(), Data, hora, Usuario) > 0;
        conexao->ConfirmarTransacao(1);
        return alterou;
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Erro ao agendar atualização.\rMotivo: ") + MensagemDe(e));
    }
}
