/*
 * Holds the behaviour behind the payment rows: codes kept as register objects, owned lists and a
 * few totals. A code setter puts a new object holding only that code in place of the old one, and
 * the getter reads the code back from whatever object is held, so a row can be filled from plain
 * columns first and given full register objects later. An agency takes its bank from the row at
 * the moment its code is set, which makes the bank the first of the two to set.
 */
#include "model/pagamentos/fechamento/davpv.h"

#include "core/funcoes/excecao.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"

namespace {

// A register object that holds nothing but its code, for a row whose code
// is set before (or without) the register being asked.
std::shared_ptr<TBancos> bancoDeCodigo(const QString& Codigo)
{
    return std::make_shared<TBancos>(Codigo, QString());
}

std::shared_ptr<TAgencia> agenciaDeCodigo(std::shared_ptr<TBancos> Banco, const QString& Codigo)
{
    return std::make_shared<TAgencia>(std::move(Banco), Codigo, QString(), QString());
}

// TCartcon is built empty and given its code afterwards, unlike the bank and agency, which take
// theirs in the constructor.
std::shared_ptr<TCartcon> cartconDeCodigo(const QString& Codigo)
{
    auto c = std::make_shared<TCartcon>();
    c->SetCodigo(Codigo);
    return c;
}

QString codigoDoBanco(const std::shared_ptr<TBancos>& Banco)
{
    return Banco ? Banco->GetCodbanco() : QString();
}

QString codigoDaAgencia(const std::shared_ptr<TAgencia>& Agencia)
{
    return Agencia ? Agencia->GetCodagen() : QString();
}

QString codigoDoCartcon(const std::shared_ptr<TCartcon>& Cartcon)
{
    return Cartcon ? Cartcon->GetCodigo() : QString();
}

}  // namespace

// banco_ is declared before agencia_ in the class, so it is already built when the agency takes
// it. Swapping the declarations would hand the agency an unset pointer.
TDavpv_cheque::TDavpv_cheque()
    : banco_(bancoDeCodigo({})), agencia_(agenciaDeCodigo(banco_, {})), cliente_(std::make_shared<TCliente>())
{
}

TDavpv_cheque::~TDavpv_cheque() = default;

QString TDavpv_cheque::GetCodbanco() const
{
    return codigoDoBanco(banco_);
}

void TDavpv_cheque::SetCodbanco(const QString& Valor)
{
    // Replaces the object instead of changing its code, because rows read together may share one
    // bank object. The agency held is left as it is, still with the bank it was created with.
    banco_ = bancoDeCodigo(Valor);
}

QString TDavpv_cheque::GetCodagencia() const
{
    return codigoDaAgencia(agencia_);
}

void TDavpv_cheque::SetCodagencia(const QString& Valor)
{
    agencia_ = agenciaDeCodigo(banco_, Valor);
}

QString TDavpv_cheque::GetCodcliente() const
{
    return cliente_ ? cliente_->GetCodcliente() : QString();
}

void TDavpv_cheque::SetCodcliente(const QString& Valor)
{
    // A new customer drops every other detail of the old one, so no name or document of a previous
    // customer stays beside the new code.
    cliente_ = std::make_shared<TCliente>();
    cliente_->SetCodcliente(Valor);
}

TDavpv_cartao::TDavpv_cartao() : administradora_(cartconDeCodigo({})) {}

TDavpv_cartao::~TDavpv_cartao() = default;

QString TDavpv_cartao::GetCodadm() const
{
    return codigoDoCartcon(administradora_);
}

void TDavpv_cartao::SetCodadm(const QString& Valor)
{
    administradora_ = cartconDeCodigo(Valor);
}

TDavpv_convenio::TDavpv_convenio() : convenio_(cartconDeCodigo({})) {}

TDavpv_convenio::~TDavpv_convenio() = default;

QString TDavpv_convenio::GetCodconvenio() const
{
    return codigoDoCartcon(convenio_);
}

void TDavpv_convenio::SetCodconvenio(const QString& Valor)
{
    convenio_ = cartconDeCodigo(Valor);
}

void TDavpv_convenio::LimpaTudo()
{
    try {
        m_Id_davpv.clear();
        m_Matricula.clear();
        m_Protocolo.clear();
        m_Conveniado.clear();
        m_Valor = 0;
        m_CodAutorizacao.clear();
        m_DocAutorizacao.clear();
        convenio_ = cartconDeCodigo({});
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao limpar objeto do Cartão POS.\rClasse: %1 - %2.")
                            .arg(pedidos::ClasseDe(e), MensagemDe(e)));
    }
}

TDavpv_recebermanualcab::TDavpv_recebermanualcab() : parcelas_(std::make_unique<TColDavpv_recebermanualparc>()) {}

TDavpv_recebermanualcab::~TDavpv_recebermanualcab() = default;

void TDavpv_recebermanualcab::SetParcelas(std::unique_ptr<TColDavpv_recebermanualparc> Valor)
{
    // parcelas_ is never left null, which GetParcelas relies on when it dereferences it.
    parcelas_ = Valor ? std::move(Valor) : std::make_unique<TColDavpv_recebermanualparc>();
}

TDavpv_deposito::TDavpv_deposito() : banco_(bancoDeCodigo({})), agencia_(agenciaDeCodigo(banco_, {})) {}

TDavpv_deposito::~TDavpv_deposito() = default;

QString TDavpv_deposito::GetCodbanco() const
{
    return codigoDoBanco(banco_);
}

void TDavpv_deposito::SetCodbanco(const QString& Valor)
{
    banco_ = bancoDeCodigo(Valor);
}

QString TDavpv_deposito::GetCodagencia() const
{
    return codigoDaAgencia(agencia_);
}

void TDavpv_deposito::SetCodagencia(const QString& Valor)
{
    agencia_ = agenciaDeCodigo(banco_, Valor);
}

QStringList TCoeficienteUtil::ListaCoeficientes()
{
    QStringList nomes;
    // The numbers are padded to two digits with zeros, so 5 gives MENOS05 while 100 stays MAIS100.
    // The order fixes the indexes: 0 to 2 are the MENOS names, 3 is "00", 4 is MAIS05 and 33 is
    // MAIS150.
    for (int n : {15, 10, 5})
        nomes << QStringLiteral("MENOS%1").arg(n, 2, 10, QLatin1Char('0'));
    nomes << QStringLiteral("00");
    for (int n = 5; n <= 150; n += 5)
        nomes << QStringLiteral("MAIS%1").arg(n, 2, 10, QLatin1Char('0'));
    return nomes;
}

QString TCoeficienteUtil::RetornaCoeficiente(int Indice)
{
    const QStringList nomes = ListaCoeficientes();
    // The -1 of a financing with no coefficient chosen also ends here, so callers must test for it
    // first.
    if (Indice < 0 || Indice >= nomes.size())
        ErroIndiceLista(Indice);
    return nomes.at(Indice);
}

double TColDavpv_credito::TotalReservado(const TColDavpv_credito* Lista)
{
    if (!Lista)
        return 0;
    try {
        double total = 0;
        for (int i = 0; i < Lista->Count(); ++i) {
            const TDavpv_credito* c = Lista->GetItem(i);
            // A missing item stops the sum instead of counting as 0. This exception is caught just
            // below and leaves with the general message in front of it.
            if (!c)
                throw Exception(QStringLiteral("Crédito utilizado ausente na posição %1.").arg(i));
            total += c->GetValorreservado();
        }
        return total;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter total de créditos utilizados.\r\n") + MensagemDe(e));
    }
}
