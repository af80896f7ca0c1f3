#include "core/rede/thread_data_analytics_rest.h"

#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/rede/rest_builder.h"
#include "core/rede/rest_executor.h"
#include "core/rede/tarefas_segundo_plano.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

// Tells the service which port of the program sent the record.
const QString kUnidade = QStringLiteral("Sem Unit - Qt Linux");

// A JSON string literal, quotes included.
QString textoJson(const QString& Valor)
{
    const QByteArray lista = QJsonDocument(QJsonArray{Valor}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(lista.mid(1, lista.size() - 2));
}

}  // namespace

TThreadDataAnalyticsRest::TThreadDataAnalyticsRest(Tipo Valor, QString Corpo, QString UrlBase, QString Token)
    : tipo_(Valor), corpo_(std::move(Corpo)), urlBase_(std::move(UrlBase)), token_(std::move(Token))
{
}

void TThreadDataAnalyticsRest::RegistrarRotina(const QString& Rotina)
{
    try {
        const QString url = instalacao::EnderecoRegistrosUso();
        if (url.isEmpty())
            return;
        auto registro = std::make_shared<TThreadDataAnalyticsRest>(
            TThreadDataAnalyticsRest(Tipo::RegistroRotina, MontarJSON(Rotina), url, ValoresLogin().HubToken));
        segundoPlano::executar([registro] { registro->Enviar(); });
    } catch (...) {
        // A usage record never troubles the user.
    }
}

QString TThreadDataAnalyticsRest::MontarJSON(const QString& Rotina)
{
    // The session is asked before anything is built: without a logged
    // branch this raises and no record is made.
    const QString cnpj = TFuncoes::FormatarCPFCNPJ(sessaoAtual::cnpjFilial());
    const QString nomeCnpj = sessaoAtual::nomeFilial();
    const QList<QPair<QString, QString>> membros = {
        {QStringLiteral("nomeUsuario"), sessaoAtual::nomeComputador()},
        {QStringLiteral("unit"), kUnidade},
        {QStringLiteral("rotina"), Rotina},
        {QStringLiteral("cnpj"), cnpj},
        {QStringLiteral("nomeCnpj"), nomeCnpj},
        {QStringLiteral("versao"), ValoresLogin().Versao},
    };
    QString json = QStringLiteral("{\r\n");
    const qsizetype total = membros.size();
    for (qsizetype i = 0; i < total; ++i) {
        json += QStringLiteral("  ") + textoJson(membros[i].first) + QStringLiteral(": ") + textoJson(membros[i].second);
        json += i + 1 < total ? QStringLiteral(",\r\n") : QStringLiteral("\r\n");
    }
    return json + QLatin1Char('}');
}

QString TThreadDataAnalyticsRest::RotaDoTipo(Tipo Valor)
{
    switch (Valor) {
    case Tipo::RegistroRotina:
        return QStringLiteral("/rotina");
    }
    return QStringLiteral("/");
}

void TThreadDataAnalyticsRest::Enviar() const
{
    TRESTBuilder builder;
    builder.Metodo(2).URLBase(urlBase_).Rota(RotaDoTipo(tipo_)).CorpoJSON(corpo_).Token(token_);
    builder.Construir()->Executar();
}
