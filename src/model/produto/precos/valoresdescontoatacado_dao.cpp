/*
 * Reads, inserts, deletes and replaces discount rows through the generic model DAO, turning most
 * failures into a plain Exception that carries the reason as text. GravarValoresDav combines the
 * other writers: inside one transaction it calls Excluir, then InserirLista, which calls Inserir
 * row by row. The single methods open no transaction themselves.
 */
#include "model/produto/precos/valoresdescontoatacado_dao.h"

#include "core/conexao/conexao.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"

namespace {
// The failure again as its text, a carriage return and its class name.
[[noreturn]] void relancar(const std::exception& e)
{
    const auto* movanta = dynamic_cast<const EMovanta*>(&e);
    throw Exception(MensagemDe(e) + QLatin1Char('\r') +
                    QString::fromLatin1(movanta ? movanta->ClassName() : "Exception"));
}
}  // namespace

TValoresdescontoatacadoDao::TValoresdescontoatacadoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao ? Conexao : TConexao::getInstancia()->GetConexao(), QStringLiteral("VALORESDESCONTOATACADO"))
{
}

std::unique_ptr<TColValoresdescontoatacado> TValoresdescontoatacadoDao::RetornaValores(const TCondicaoSQL& Filtro)
{
    QString texto = QStringLiteral("Select * From ValoresDescontoAtacado");
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    auto lista = std::make_unique<TColValoresdescontoatacado>();
    // Callers must test for nullptr; an empty list is not returned.
    if (Acrescentar(*lista, Consulta(texto, Filtro)) == 0)
        return nullptr;
    return lista;
}

bool TValoresdescontoatacadoDao::Inserir(const TValoresdescontoatacado& Valor)
{
    try {
        // InserirModelo gets a copy, so the caller's row stays untouched. The copy carries the
        // working values too, which the discount getter needs for a discount by percentage.
        TValoresdescontoatacado linha(Valor);
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TValoresdescontoatacadoDao.\rMotivo: ") +
                        MensagemDe(e));
    }
}

bool TValoresdescontoatacadoDao::InserirLista(const TColValoresdescontoatacado* Lista)
{
    if (!Lista || Lista->Count() == 0)
        return false;
    for (const TValoresdescontoatacado* v : Lista->Itens()) {
        if (!Inserir(*v))
            return false;
    }
    return true;
}

bool TValoresdescontoatacadoDao::Excluir(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    try {
        // No model row is passed; the bound condition alone picks the rows.
        return ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO "
                                                                  "AND TIPOPEDIDO = :TIPOPEDIDO"),
                                                   {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                    {QStringLiteral("CODPEDIDO"), CodPedido},
                                                    {QStringLiteral("TIPOPEDIDO"), TipoPedido}})) > 0;
    } catch (const std::exception& e) {
        relancar(e);
    }
}

bool TValoresdescontoatacadoDao::GravarValoresDav(TColValoresdescontoatacado* Lista, const QString& CodPedido,
                                                  const QString& CodEmpresa)
{
    if (!Lista)
        return false;
    bool gravou = false;
    try {
        // The old discounts go only if the new ones are written.
        Conexao()->ExecutarEmTransacao([&] {
            // The answer is ignored, because a pre-sale saved for the first time has nothing to
            // delete.
            Excluir(CodEmpresa, CodPedido, QStringLiteral("55"));
            // Only the order number is filled in. Branch and type must already be set in each row,
            // and the caller's objects keep the new number afterwards.
            for (TValoresdescontoatacado* v : Lista->Itens())
                v->SetCodpedido(CodPedido);
            gravou = InserirLista(Lista);
        });
    } catch (const std::exception& e) {
        relancar(e);
    }
    return gravou;
}
