/*
 * Answers which tax-data partner the logged branch uses, keeping the row last read so that
 * repeated questions need no new query. The other answers go through RetornaParceiroTributario,
 * which decides whether that row still holds. Callers share one instance or own a separate one
 * from NovaInstancia.
 */
#include "model/impostos/parceiros/parceiro_tributario_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "model/impostos/parceiros/parceiro_tributario_dao.h"

namespace {

std::unique_ptr<TParceiroTributarioBO> instanciaParceiro;

constexpr int kParceiroImendes = 1;

QString bancoDaConexao(TSQLConnection* Conexao) { return Conexao->ParamValue(QStringLiteral("Database")); }

}  // namespace

TParceiroTributarioBO::TParceiroTributarioBO(TSQLConnection* Conexao) { definirConexao(Conexao); }

TParceiroTributarioBO::~TParceiroTributarioBO() = default;

TParceiroTributarioBO* TParceiroTributarioBO::getInstancia(TSQLConnection* Conexao)
{
    // The shared object is switched to the connection of the latest call, which also affects
    // callers still holding the pointer. DestroyInstancia ends it, and the next call makes a new
    // one.
    if (!instanciaParceiro)
        instanciaParceiro.reset(new TParceiroTributarioBO(Conexao));
    else
        instanciaParceiro->definirConexao(Conexao);
    return instanciaParceiro.get();
}

std::unique_ptr<TParceiroTributarioBO> TParceiroTributarioBO::NovaInstancia(TSQLConnection* Conexao)
{
    return std::unique_ptr<TParceiroTributarioBO>(new TParceiroTributarioBO(Conexao));
}

void TParceiroTributarioBO::DestroyInstancia()
{
    instanciaParceiro.reset();
}

void TParceiroTributarioBO::definirConexao(TSQLConnection* Conexao)
{
    // A null connection selects the application's default one, not the one used before.
    conexao_ = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
}

const TParceiroTributario& TParceiroTributarioBO::RetornaParceiroTributario()
{
    const QString empresa = TSessao::get()->RetornaFilial()->GetCodempresa().trimmed();
    // The database name is compared too, since the same connection object can be pointed at
    // another database, where the kept row would be stale.
    const bool mesmaOrigem = conexaoLida_ == conexao_ && bancoLido_ == bancoDaConexao(conexao_);
    if (!parceiro_ || !mesmaOrigem || parceiro_->GetCodEmpresa().trimmed() != empresa) {
        parceiro_ = TParceiroTributarioDao(conexao_).RetornarPorEmpresa(empresa);
        conexaoLida_ = conexao_;
        bancoLido_ = bancoDaConexao(conexao_);
    }
    // The reference is to the kept row, which a later call may replace; don't hold it across
    // calls.
    return *parceiro_;
}

bool TParceiroTributarioBO::UtilizaParceiroTributario()
{
    return RetornaParceiroTributario().GetCodigo_Parceiro_Tributario() > 0;
}

void TParceiroTributarioBO::RetornaNomeParceiro(QString& Nome)
{
    // For any other partner code Nome keeps what the caller put in it.
    if (RetornaParceiroTributario().GetCodigo_Parceiro_Tributario() == kParceiroImendes)
        Nome = QStringLiteral("imendes");
}
