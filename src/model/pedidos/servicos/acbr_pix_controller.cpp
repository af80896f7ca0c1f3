/*
 * Refunds a Pix payment through the HTTP API of the payment provider chosen in a digital wallet's
 * configuration. DevolvePagamento drives the sequence: ConfiguraPix loads the wallet, fills
 * componente_ and selects the provider, then solicitarDevolucao gets an access token and sends the
 * refund. Configuration problems raise exceptions, while a refund that is not confirmed is logged
 * and answered with false. componente_ is kept between calls and overwritten by each
 * configuration, so a refund must always follow the configuration for its own payment.
 */
#include "model/pedidos/servicos/acbr_pix_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/cliente_http.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Owns the single controller: get() creates it on first use and destruirInstancia() releases it.
std::unique_ptr<TACBrPIXController> g_acbrPix;

// The providers a wallet may name, by the exact name it stores.
const char* const kPSPsSuportados[] = {
    "Ailos",       "Banco do Brasil", "Inter",    "Itaú",     "Bradesco", "Cielo",  "Gerencianet", "Matera",
    "Mercado Pago", "PagSeguro",      "PixPDV",   "Santander", "Shipay",  "Sicoob", "Sicredi",
};

const char* const kBancoDoBrasil = "Banco do Brasil";

// The suffix completes the configuration key names in DefinePSP, so environment 1 reads
// "EnderecoApiProducao". Any value other than 1 or 2 falls back to the test addresses.
QString sufixoAmbientePix(int Ambiente)
{
    switch (Ambiente) {
    case 1: return QStringLiteral("Producao");
    case 2: return QStringLiteral("PreProducao");
    default: return QStringLiteral("Teste");
    }
}

QString caminhoNaPastaPix(const QString& Arquivo)
{
    // An empty path stays empty instead of becoming the program folder, so an unset authorities
    // file still looks unset.
    if (Arquivo.isEmpty() || QDir::isAbsolutePath(Arquivo))
        return Arquivo;
    return plataforma::arquivoNaPasta(Arquivo);
}

// One path segment of the provider's API: the ids go in percent-encoded,
// so no id can reach another resource.
QString segmentoPix(const QString& Texto)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Texto));
}

// A status of 0 means there was no HTTP answer, so the transport error is written instead. A
// refused refund can read "...: HTTP 200 (devolução não realizada)". Only the status or error and
// the reason are logged, not the request or its credentials.
void registrarFalhaPix(const QString& Etapa, const TRespostaHttp& Resposta, const QString& Motivo = {})
{
    GetLogArquivo()->Erro("TACBrPIXController",
                          Etapa + QStringLiteral(": ") +
                              (Resposta.Status ? QStringLiteral("HTTP ") + QString::number(Resposta.Status)
                                               : Resposta.Erro) +
                              (Motivo.isEmpty() ? QString() : QStringLiteral(" (") + Motivo + QLatin1Char(')')));
}

// Why an accepted answer (200 or 201) does not confirm the refund asked
// with IdDevolucao: only the provider's refund object, for that refund, in
// process or done, does. Empty when it confirms.
QString devolucaoNaoConfirmada(const QByteArray& Corpo, const QString& IdDevolucao)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(Corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return QStringLiteral("a resposta não é uma devolução");
    const QJsonObject devolucao = doc.object();
    // A missing or non-text status becomes an empty string and ends up as an unknown situation.
    // The explicit refusal is tested before the id, so it is reported as such even when the answer
    // carries no matching id.
    const QString situacao = devolucao.value(QStringLiteral("status")).toString();
    if (situacao == QLatin1String("NAO_REALIZADO"))
        return QStringLiteral("devolução não realizada");
    if (devolucao.value(QStringLiteral("id")).toString() != IdDevolucao)
        return QStringLiteral("a resposta não é a devolução pedida");
    if (situacao != QLatin1String("EM_PROCESSAMENTO") && situacao != QLatin1String("DEVOLVIDO"))
        return QStringLiteral("situação da devolução desconhecida");
    return {};
}

}  // namespace

TACBrPIXController::TACBrPIXController() = default;
TACBrPIXController::~TACBrPIXController() = default;

TACBrPIXController* TACBrPIXController::get()
{
    if (!g_acbrPix)
        g_acbrPix = std::make_unique<TACBrPIXController>();
    return g_acbrPix.get();
}

// Pointers obtained from get() become invalid here. A later get() builds a new controller with no
// configuration.
void TACBrPIXController::destruirInstancia()
{
    g_acbrPix.reset();
}

// Derives the refund id from the payment id by turning every capital E into D: "E123E4" becomes
// "D123D4", and a lower-case e is left alone. The same payment gives the same id each time, so a
// repeated request addresses the same refund, and the answer can be checked against it.
QString TACBrPIXController::IdDevolucao(const QString& EndToEndID)
{
    QString id = EndToEndID;
    id.replace(QLatin1Char('E'), QLatin1Char('D'));
    return id;
}

// Returns a list with at most one configuration, the first one read, and never a null pointer. No
// match gives an empty list, which ConfiguraPix turns into an exception.
std::unique_ptr<TListaDe<TConfigcarteiradigital>> TACBrPIXController::RetornaConfiguracoes(int IdCarteiraDigital)
{
    try {
        // A connection of its own serves this query and is released when the function ends.
        const std::unique_ptr<TSQLConnection> conexao = TConexao::getInstancia()->CriarConexao();
        auto lidas = TConfigcarteiradigitalDAO(conexao.get())
                         .RetornarConfiguracoes(TCondicaoSQL(QStringLiteral("IDCARTEIRADIGITAL = :IDCARTEIRADIGITAL"),
                                                             {{QStringLiteral("IDCARTEIRADIGITAL"), IdCarteiraDigital}}));
        auto lista = std::make_unique<TListaDe<TConfigcarteiradigital>>(true);
        // The item is taken out of the list that was read, because that list is destroyed on
        // return while the configuration has to outlive it.
        if (lidas && lidas->Count() > 0)
            lista->Adicionar(lidas->Extrair(0));
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Erro ao retornar lista de Configurações da Carteira Digital: ") +
                        MensagemDe(e));
    }
}

void TACBrPIXController::ConfiguraPix(const TPagamentoDigital& Pagamento)
{
    const auto configuracoes = RetornaConfiguracoes(Pagamento.GetIdCarteiraDigital());
    if (!componente_)
        componente_ = std::make_unique<TComponentePix>();
    if (configuracoes->Count() == 0)
        throw Exception(QString::fromUtf8("Nenhuma configuração encontrada para a Carteira Digital ID: ") +
                        QString::number(Pagamento.GetIdCarteiraDigital()));
    const TConfigcarteiradigital& config = *configuracoes->GetItem(0);
    // The order matters: DefinePSP reads the environment that ConfiguraComponente stores, and
    // verificarComponente must stop a missing provider before the PSP fields are used below.
    ConfiguraComponente(config);
    DefinePSP(config);
    verificarComponente();

    if (config.GetPSP_Atual().trimmed() == QLatin1String(kBancoDoBrasil)) {
        // These two values make solicitarDevolucao add the application key to the refund address.
        componente_->PSP->BBAPIVersao = 1;
        componente_->PSP->DeveloperApplicationKey = config.GetDeveloper_Aplication();
    }

    // The charge of the wallet's key: a key of kind 0 or 1 (CPF/CNPJ,
    // phone) is sent with its digits only.
    componente_->ChavePix =
        config.GetTipoChavePix() > 1 ? config.GetChavePix() : TFuncoes::SomenteNumeros(config.GetChavePix());
    componente_->Expiracao = 600000;
    componente_->Valor = Pagamento.GetValor();
}

// Copies receiver, environment, timeout and proxy into the existing component. The provider is
// left to DefinePSP, which needs the environment set here.
void TACBrPIXController::ConfiguraComponente(const TConfigcarteiradigital& Configuracao)
{
    if (!componente_)
        throw Exception(QString::fromUtf8("O Pix ACBr não foi inicializado."));
    TComponentePix& c = *componente_;
    c.NomeRecebedor = Configuracao.GetNome_Recebedor();
    c.CEPRecebedor = Configuracao.GetCEP_Recebedor();
    c.CidadeRecebedor = Configuracao.GetCidade_Recebedor();
    c.UFRecebedor = Configuracao.GetEstado_Recebedor();
    c.Ambiente = Configuracao.GetAmbiente();
    c.TimeOut = Configuracao.GetTimeOut();
    c.ProxyHost = Configuracao.GetProxy_Host();
    c.ProxyPort = Configuracao.GetProxy_Port();
    c.ProxyUser = Configuracao.GetProxy_User();
    c.ProxyPass = Configuracao.Segredo(TConfigcarteiradigital::TipoSegredo::SenhaProxy);
}

void TACBrPIXController::DefinePSP(const TConfigcarteiradigital& Configuracao)
{
    // The name must match the list exactly, including case, accents and spaces. The list is
    // decoded as UTF-8 because "Itaú" is not plain ASCII.
    const QString nome = Configuracao.GetPSP_Atual();
    bool suportado = false;
    for (const char* psp : kPSPsSuportados)
        suportado = suportado || nome == QString::fromUtf8(psp);
    if (!suportado)
        throw Exception(QString::fromUtf8("PSP não encontrado: ") + nome);

    // Each configuration makes a new provider; one the installation gives
    // no addresses for is none.
    componente_->PSP.reset();
    // Addresses come from the installation's file, not from the wallet. For "Sicoob" in
    // environment 1, the section is "PSP Sicoob" and the keys are EnderecoApiProducao and
    // EnderecoTokenProducao. The authorities file has one key for all environments.
    const TIniFile ini(instalacao::arquivo());
    const QString secao = QStringLiteral("PSP ") + nome;
    const QString ambiente = sufixoAmbientePix(componente_->Ambiente);
    auto psp = std::make_unique<TComponentePix::TPSP>();
    psp->Nome = nome;
    psp->EnderecoApi = ini.ReadString(secao, QStringLiteral("EnderecoApi") + ambiente).trimmed();
    psp->EnderecoToken = ini.ReadString(secao, QStringLiteral("EnderecoToken") + ambiente).trimmed();
    psp->ArquivoAutoridades =
        caminhoNaPastaPix(ini.ReadString(secao, QStringLiteral("AutoridadesCertificadoras")).trimmed());
    // Both addresses are required. Returning here leaves PSP null, which verificarComponente
    // reports as an exception, so a provider set by an earlier configuration is never reused.
    if (psp->EnderecoApi.isEmpty() || psp->EnderecoToken.isEmpty())
        return;
    psp->ClientID = Configuracao.GetClient_Id();
    psp->ClientSecret = Configuracao.Segredo(TConfigcarteiradigital::TipoSegredo::ClientSecret);
    psp->ArquivoCertificado = Configuracao.GetArquivo_Certificado();
    psp->ArquivoChavePrivada = Configuracao.GetArquivo_Chave_Privada();
    psp->ArquivoPFX = Configuracao.GetArquivo_PFX();
    psp->SenhaPFX = Configuracao.Segredo(TConfigcarteiradigital::TipoSegredo::SenhaCertificado);
    // The provider is handed over only once it is completely filled.
    componente_->PSP = std::move(psp);
}

void TACBrPIXController::verificarComponente() const
{
    if (!componente_)
        throw Exception(QString::fromUtf8("O componente TACBrPIXCD não foi inicializado."));
    if (!componente_->PSP)
        throw Exception(QString::fromUtf8("O PSP não foi configurado."));
}

// Refunds the full value of the payment. True means the provider confirmed the refund as done or
// in process; false means there is no end-to-end id or no confirmation. Configuration errors leave
// as exceptions, even for a payment without an id, since the configuration runs first.
bool TACBrPIXController::DevolvePagamento(const TPagamentoDigital& Pagamento)
{
    ConfiguraPix(Pagamento);
    verificarComponente();
    componente_->ValorDevolucao = Pagamento.GetValor();
    componente_->DescricaoDevolucao = QStringLiteral("Devolucao da Venda");
    const QString endToEnd = Pagamento.GetEndToEndID().trimmed();
    if (endToEnd.isEmpty())
        return false;
    if (!solicitarDevolucao(endToEnd))
        return false;
    // Blocks the calling thread for one second, and only after a confirmed refund.
    QThread::msleep(1000);
    return true;
}

// Expects componente_ and its PSP to be set, as both are dereferenced without a test;
// DevolvePagamento checks them first. False says only that no confirmation was read: after a
// timeout, the provider may still have received the request.
bool TACBrPIXController::solicitarDevolucao(const QString& EndToEndID)
{
    const TComponentePix& c = *componente_;
    const TComponentePix::TPSP& psp = *c.PSP;

    TTlsHttp tls;
    tls.ArquivoCertificado = psp.ArquivoCertificado;
    tls.ArquivoChavePrivada = psp.ArquivoChavePrivada;
    tls.ArquivoPfx = psp.ArquivoPFX;
    tls.SenhaPfx = psp.SenhaPFX;
    tls.ArquivoAutoridades = psp.ArquivoAutoridades;
    // The proxy stays unset when the host is blank, and the same proxy, TLS and timeout settings
    // serve both requests.
    std::optional<TProxyHttp> proxy;
    if (!c.ProxyHost.trimmed().isEmpty())
        proxy = TProxyHttp{c.ProxyHost.trimmed(), static_cast<quint16>(c.ProxyPort), c.ProxyUser, c.ProxyPass};
    // A timeout of zero or less in the wallet means the default waiting time for services.
    const int espera = c.TimeOut > 0 ? c.TimeOut : clienteHttp::tempoEsperaServicos();

    TRequisicaoHttp token;
    token.Metodo = "POST";
    token.Url = psp.EnderecoToken;
    // Basic authentication joins id and secret with a colon before encoding: "abc" and "123" give
    // "YWJjOjEyMw==".
    token.Cabecalhos = {{"Authorization", "Basic " + (psp.ClientID + QLatin1Char(':') + psp.ClientSecret).toUtf8().toBase64()},
                        {"Content-Type", "application/x-www-form-urlencoded"}};
    token.Corpo = "grant_type=client_credentials";
    token.Proxy = proxy;
    token.Tls = tls;
    const TRespostaHttp respostaToken = clienteHttp::enviar(token, espera);
    const QString acesso =
        QJsonDocument::fromJson(respostaToken.Corpo).object().value(QStringLiteral("access_token")).toString();
    // A body that is not JSON, or has no token, yields an empty string, so status 200 alone is not
    // enough to go on.
    if (respostaToken.Status != 200 || acesso.isEmpty()) {
        registrarFalhaPix(QString::fromUtf8("Token do PSP não obtido"), respostaToken);
        return false;
    }

    // For payment "E123" the path ends in "/pix/E123/devolucao/D123". The base address is joined
    // as it stands, so it should be configured without a trailing slash.
    QUrl url(psp.EnderecoApi + QStringLiteral("/pix/") + segmentoPix(EndToEndID) + QStringLiteral("/devolucao/") +
             segmentoPix(IdDevolucao(EndToEndID)));
    if (psp.BBAPIVersao == 1 && !psp.DeveloperApplicationKey.isEmpty()) {
        QUrlQuery consulta;
        consulta.addQueryItem(QStringLiteral("gw-dev-app-key"), psp.DeveloperApplicationKey);
        url.setQuery(consulta);
    }
    TRequisicaoHttp devolucao;
    devolucao.Metodo = "PUT";
    devolucao.Url = url.toString(QUrl::FullyEncoded);
    devolucao.Cabecalhos = {{"Authorization", "Bearer " + acesso.toUtf8()}, {"Content-Type", "application/json"}};
    QJsonObject corpo;
    // The value goes as text with two decimals and a point, whatever the system's locale: 12.5
    // becomes "12.50".
    corpo.insert(QStringLiteral("valor"), QString::number(c.ValorDevolucao, 'f', 2));
    corpo.insert(QStringLiteral("descricao"), c.DescricaoDevolucao);
    devolucao.Corpo = QJsonDocument(corpo).toJson(QJsonDocument::Compact);
    devolucao.Proxy = proxy;
    devolucao.Tls = tls;
    const TRespostaHttp resposta = clienteHttp::enviar(devolucao, espera);
    // The body is examined only for 200 and 201. For another status the reason stays empty, and
    // the status alone makes the refund fail below.
    const QString motivo = resposta.Status == 200 || resposta.Status == 201
                               ? devolucaoNaoConfirmada(resposta.Corpo, IdDevolucao(EndToEndID))
                               : QString();
    if ((resposta.Status != 200 && resposta.Status != 201) || !motivo.isEmpty()) {
        registrarFalhaPix(QString::fromUtf8("Devolução PIX não confirmada pelo PSP"), resposta, motivo);
        return false;
    }
    return true;
}
