/*
 * Answers an exit lots screen in two ways: reads passed on to product and lot DAOs, each built for
 * a single call on the borrowed connection, and static checks that only compare numbers. The
 * connection pointer is the sole state, so it must outlive the object, while the checks need
 * neither an object nor a database.
 */
#include "model/estoque/lotes/saida_lotes_bo.h"

#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/produto/cadastro/produto_dao.h"

#include <algorithm>
#include <cmath>

namespace {
// Shared by AcimaDoDisponivel and LoteComSaldo, so changing it moves both limits.
constexpr double kToleranciaSaidaLote = 0.001;
// Typed quantities from here up are refused.
constexpr double kLimiteQtdeDigitada = 1000000000.0;
}  // namespace

TSaidaLotesBO::TSaidaLotesBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TSaidaLotesBO::DescricaoProduto(const QString& CodProd)
{
    QString descricao;
    TProdutoDaoImpl(conexao_).RetornaDescricao(CodProd, descricao);
    return descricao;
}

QHash<QString, QString> TSaidaLotesBO::NomesFornecedores(const QString& CodProd)
{
    return TLotesDaoImpl(conexao_).RetornaNomesFornecedores(CodProd);
}

std::unique_ptr<TLotes> TSaidaLotesBO::RetornaLote(const QString& CodEmpresa, const QString& TipoMov,
                                                   const QString& CodFornec, const QString& Documento,
                                                   const QString& CodProd, const QString& CodLote,
                                                   const QString& NumDocOrig)
{
    return TLotesDaoImpl(conexao_).RetornaLote(CodEmpresa, TipoMov, CodFornec, Documento, CodProd, CodLote, NumDocOrig);
}

// NaN fails both comparisons and is refused too.
bool TSaidaLotesBO::QuantidadeDigitadaValida(double Valor)
{
    return Valor >= 0 && Valor < kLimiteQtdeDigitada;
}

// With 10 available, 10.0005 passes and 10.002 is too much.
bool TSaidaLotesBO::AcimaDoDisponivel(double Digitada, double Disponivel)
{
    return Digitada - Disponivel > kToleranciaSaidaLote;
}

// A lot with 0.001 left is not offered; one with 0.0011 is.
bool TSaidaLotesBO::LoteComSaldo(double Livre)
{
    // Free quantities are stored to four decimals: what is left of the
    // tolerance after the subtraction is only the float's noise.
    return Livre > kToleranciaSaidaLote + 1e-9;
}

bool TSaidaLotesBO::TotalConfere(double Total, double Quantidade)
{
    // The margin grows with the smaller magnitude and never drops below 1e-12: 1000 against 1000
    // allows 1e-9, so 1000.001 fails, while 0.1 + 0.2 still matches 0.3.
    const double escala = std::max(std::fabs(Total), std::fabs(Quantidade)) > 0
                              ? 1e-12 * std::min(std::fabs(Total), std::fabs(Quantidade))
                              : 0;
    return std::fabs(Total - Quantidade) <= std::max(escala, 1e-12);
}
