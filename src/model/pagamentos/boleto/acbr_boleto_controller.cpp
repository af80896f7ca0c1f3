/*
 * Keeps the settings of one collection account in memory and uses them to post receivables to the
 * slip web service, to print the registered ones and to write them to a PDF. FConfiguraBoleto has
 * to succeed first: it fills configuracao_, which RegistrarOnline refuses to work without and from
 * which titulo takes the account data. RegistrarOnline sets Status_Boleto to 1 on accepted
 * documents, and Imprimir and GerarPDF select documents by that mark. The documents are changed in
 * memory only; saving them is left to the caller.
 */
#include "model/pagamentos/boleto/acbr_boleto_controller.h"

#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "params/parametros_bo.h"
#include "params/financeiro/paramrem.h"
#include "core/rede/cliente_http.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/titulos/docurec.h"
#include "platform/pasta_programa.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The account as FConfiguraBoleto found it, copied so that posting and printing need no further
// query. Branch office, account, their digits and the beneficiary come from the parameter row; the
// other fields come from the caller, with Convenio taken from the row when the caller gives none.
struct TACBrBoletoController::Configuracao {
    QString CodEmpresa;
    QString CodBanco;
    QString Agencia;
    QString DigAgencia;
    QString Conta;
    QString DigConta;
    QString Convenio;
    QString Modalidade;
    QString Beneficiario;
    int Layout = 0;
};

namespace {

// Hands out a reference to the pointer itself, so that get can fill it and destruirInstancia can
// clear it. The local static is set to null on first use, whatever the order in which other
// globals are initialised.
TACBrBoletoController*& controladorBoletoUnico()
{
    static TACBrBoletoController* unico = nullptr;
    return unico;
}

}  // namespace

TACBrBoletoController::TACBrBoletoController(TCustomConnection* Conexao) : conexao_(Conexao) {}

TACBrBoletoController::~TACBrBoletoController() = default;

// The connection counts only in the call that creates the object; later calls get the same
// controller and their argument is ignored. The pointer stays owned here and must not be deleted
// by callers.
TACBrBoletoController* TACBrBoletoController::get(TCustomConnection* Conexao)
{
    if (!controladorBoletoUnico())
        controladorBoletoUnico() = new TACBrBoletoController(Conexao);
    return controladorBoletoUnico();
}

// Pointers obtained earlier from get are dangling after this call. Clearing the pointer lets the
// next get build a new controller, possibly on another connection, and makes a second call
// harmless.
void TACBrBoletoController::destruirInstancia()
{
    delete controladorBoletoUnico();
    controladorBoletoUnico() = nullptr;
}

bool TACBrBoletoController::FConfiguraBoleto(const QString& CodEmpresa, const QString& CodBanco, int Layout,
                                             const QString& Convenio, const QString& Modalidade,
                                             const QString& Conta, const QString& Agencia)
{
    // The previous account is dropped before anything can fail, so that a failed setup never
    // leaves RegistrarOnline posting with the data of another account.
    configuracao_.reset();
    try {
        const auto contas = TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(conexao_))
                                ->ListaParamrem(CodEmpresa, CodBanco, Agencia, Conta);
        if (contas.empty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não existe configuração para os dados abaixo:\r- Banco: ") +
                                        CodBanco + QStringLiteral(", agência: ") + Agencia +
                                        QStringLiteral(", conta: ") + Conta);
            return false;
        }
        if (instalacao::EnderecoServicoBoleto().isEmpty()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O endereço do serviço de registro de boletos não foi configurado."));
            return false;
        }
        // Filled aside and moved in as the last step, so that configuracao_ is either complete or
        // null, even when a getter throws halfway.
        auto c = std::make_unique<Configuracao>();
        c->CodEmpresa = CodEmpresa;
        c->CodBanco = CodBanco;
        const TParamrem& conta = *contas.front();
        c->Agencia = conta.GetAgencia();
        c->DigAgencia = conta.GetDigagen();
        c->Conta = conta.GetConta();
        c->DigConta = conta.GetDigconta();
        // An agreement number from the caller wins over the one in the parameters.
        c->Convenio = Convenio.isEmpty() ? conta.GetNoconvenio() : Convenio;
        c->Beneficiario = conta.GetCodbeneficiario();
        c->Modalidade = Modalidade;
        c->Layout = Layout;
        configuracao_ = std::move(c);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao carregar as configurações.\rMotivo: ") +
                        QString::fromUtf8(e.what()));
    }
}

// Sends one request per receivable, in list order. A refusal adds its errors and the loop goes on;
// no answer at all stops it with false, with the earlier documents already marked and the later
// ones not sent. True therefore does not mean that every slip was accepted: the caller has to look
// at Erros and at each Status_Boleto.
bool TACBrBoletoController::RegistrarOnline(TColDocurec& Lista, QList<TErroBoletoACBr>& Erros)
{
    if (!configuracao_)
        throw Exception(QStringLiteral("O registro de boletos não foi configurado."));
    const QString endereco = instalacao::EnderecoServicoBoleto();
    TRequisicaoHttp req;
    req.Metodo = "POST";
    // The address may be configured with or without its final slash; both forms give the same URL.
    req.Url = endereco + (endereco.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
              QStringLiteral("boletos");
    req.Cabecalhos << qMakePair(QByteArray("Content-Type"), QByteArray("application/json"));
    const QString cliente = instalacao::ClienteServicoBoleto();
    // Without a client name the request carries no Authorization header. Otherwise name, colon and
    // secret are joined and Base64 encoded, as HTTP Basic authentication requires.
    if (!cliente.isEmpty())
        req.Cabecalhos << qMakePair(QByteArray("Authorization"),
                                    "Basic " + (cliente + QLatin1Char(':') + instalacao::SegredoServicoBoleto())
                                                   .toUtf8()
                                                   .toBase64());
    for (int i = 0; i < Lista.Count(); ++i) {
        TDocurec* doc = Lista.GetItem(i);
        // The value is what is still owed: a document of 1000.00 with a discount of 50.00 and
        // 200.00 paid is posted as 750.00. The due date goes out as yyyy-MM-dd.
        QJsonObject corpo{
            {QStringLiteral("banco"), configuracao_->CodBanco},
            {QStringLiteral("agencia"), configuracao_->Agencia},
            {QStringLiteral("conta"), configuracao_->Conta},
            {QStringLiteral("convenio"), configuracao_->Convenio},
            {QStringLiteral("carteira"), doc->GetCodcart()},
            {QStringLiteral("modalidade"), configuracao_->Modalidade},
            {QStringLiteral("nossoNumero"), doc->GetNossonumero()},
            {QStringLiteral("seuNumero"), doc->GetCoddocto().trimmed()},
            {QStringLiteral("vencimento"), doc->GetDt_vencimento().date().toString(Qt::ISODate)},
            {QStringLiteral("valor"), doc->GetValordocto() - doc->GetValordesc() - doc->GetValorpago() -
                                          doc->GetValordevol()},
            {QStringLiteral("pagador"), doc->GetCodCliente()},
        };
        // Only the body differs between documents; address and headers are built once before the
        // loop.
        req.Corpo = QJsonDocument(corpo).toJson(QJsonDocument::Compact);
        const TRespostaHttp resp = clienteHttp::enviar(req, clienteHttp::tempoEsperaServicos());
        if (resp.Status == 0) {
            Erros << TErroBoletoACBr{QStringLiteral("Documento ") + doc->GetCoddocto().trimmed(),
                                     QStringLiteral("Falha de comunicação com o serviço de boletos: ") + resp.Erro};
            return false;
        }
        if (resp.Status == 200 || resp.Status == 201) {
            doc->SetStatus_Boleto(1);
            continue;
        }
        // Qt yields an empty array, not a failure, when the body is not JSON or has no such list.
        // The HTTP status then makes the message, so that each refusal leaves an error behind.
        const QJsonArray erros = QJsonDocument::fromJson(resp.Corpo).object().value(QStringLiteral("erros")).toArray();
        if (erros.isEmpty())
            Erros << TErroBoletoACBr{QStringLiteral("Documento ") + doc->GetCoddocto().trimmed(),
                                     QStringLiteral("O serviço de boletos respondeu %1.").arg(resp.Status)};
        for (const QJsonValue& e : erros)
            Erros << TErroBoletoACBr{e.toObject().value(QStringLiteral("campo")).toString(),
                                     e.toObject().value(QStringLiteral("mensagem")).toString()};
    }
    return true;
}

// Reads configuracao_ directly, so the account must have been loaded by FConfiguraBoleto.
TgbTitulo TACBrBoletoController::titulo(const TDocurec& Docurec) const
{
    TgbTitulo t;
    // The title takes three digits of the four-digit bank code: 0237 becomes 237, and a code given
    // as 1 is filled to 0001 and becomes 001.
    t.Cedente.ContaBancaria.Banco = FStrZero(configuracao_->CodBanco, 4).mid(1, 3);
    t.Cedente.ContaBancaria.CodigoAgencia = configuracao_->Agencia;
    t.Cedente.ContaBancaria.NumeroConta = configuracao_->Conta;
    t.Cedente.CodigoCedente = configuracao_->Conta + QLatin1Char('-') + configuracao_->DigConta;
    t.Cedente.CodigoBeneficiario = configuracao_->Beneficiario;
    t.CodigoEmpresa = configuracao_->CodEmpresa;
    t.Convenio = configuracao_->Convenio;
    t.Carteira = Docurec.GetCodcart();
    t.NossoNumero = Docurec.GetNossonumero();
    t.SeuNumero = Docurec.GetCoddocto();
    t.EspecieDocto = QStringLiteral("DM");
    t.EspecieMoeda = QStringLiteral("R$");
    t.Aceite = QStringLiteral("N");
    t.ComRegistro = true;
    t.DataDocumento = Docurec.GetDt_emissao().date();
    t.DataVencimento = Docurec.GetDt_vencimento().date();
    // The same subtraction as in RegistrarOnline, so that the slip shows the value that was
    // registered.
    t.ValorDocumento = Docurec.GetValordocto() - Docurec.GetValordesc() - Docurec.GetValorpago() -
                       Docurec.GetValordevol();
    t.Sacado.Nome = Docurec.GetCodCliente();
    return t;
}

bool TACBrBoletoController::Imprimir(const TColDocurec& Lista, const QString& Impressora, bool Visualizar)
{
    std::vector<TgbTitulo> titulos;
    for (int i = 0; i < Lista.Count(); ++i)
        if (Lista.GetItem(i)->GetStatus_Boleto() == 1)
            titulos.push_back(titulo(*Lista.GetItem(i)));
    if (titulos.empty() || !configuracao_)
        return false;
    try {
        Registro<IServicosBoleto>::exigido().ImprimirBoletos(titulos, Impressora, Visualizar);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao imprimir boletos.\rMotivo: ") + QString::fromUtf8(e.what()));
    }
    return true;
}

QString TACBrBoletoController::GerarPDF(const TColDocurec& Lista)
{
    std::vector<TgbTitulo> titulos;
    // Without a loaded account no title is built, because titulo reads it; the list then stays
    // empty.
    for (int i = 0; i < Lista.Count(); ++i)
        if (Lista.GetItem(i)->GetStatus_Boleto() == 1 && configuracao_)
            titulos.push_back(titulo(*Lista.GetItem(i)));
    // The path is reserved before writing, so a failed run has to remove it again. After a success
    // the file is left for the caller to delete.
    const QString caminho = TgbTitulo::ReservaArquivoPDF(plataforma::pastaPrograma());
    if (TgbTitulo::GeraPDFTitulos(titulos, caminho))
        return caminho;
    QFile::remove(caminho);
    return {};
}
