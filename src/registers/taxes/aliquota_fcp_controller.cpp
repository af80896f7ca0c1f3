/*
 * Loads and saves FCP rates by destination state through a data set the caller can edit in
 * between. NovoDataSet fixes the field layout, RetornaDados fills it from the DAO or from
 * CriarPadrao, and Gravar walks the same set once for each product code. The DAO is built on the
 * same connection that Gravar opens its transaction on, so its writes take part in that
 * transaction.
 */
#include "registers/taxes/aliquota_fcp_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "registers/taxes/estados_destino.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

// Raised inside the write's transaction when a write reports no success, so
// that the rows written before it are undone with it.
struct GravacaoRecusada {};

}  // namespace

// conexao_ must stay declared before dao_ in the class: members are initialised in declaration
// order and the DAO receives the connection already resolved here.
TAliquotaFCPController::TAliquotaFCPController(const QStringList& Codigos, bool PorProduto, TSQLConnection* Conexao)
    : codigos_(Codigos),
      porProduto_(PorProduto),
      conexao_(Conexao ? Conexao : TConexao::getInstancia()->GetConexao()),
      dao_(std::make_unique<TAliquotaFCPDao>(conexao_))
{
}

// Defined here because the header only forward-declares the DAO, and unique_ptr needs the complete
// type to delete it.
TAliquotaFCPController::~TAliquotaFCPController() = default;

QString TAliquotaFCPController::marca() const
{
    return porProduto_ ? u"S"_s : u" "_s;
}

std::unique_ptr<TClientDataSet> TAliquotaFCPController::NovoDataSet()
{
    auto dados = std::make_unique<TClientDataSet>();
    for (const char* campo : {"CODPROD", "UF", "ALIQUOTA", "MARCADO"})
        dados->AddField(QLatin1String(campo));
    dados->CreateDataSet();
    return dados;
}

std::unique_ptr<TClientDataSet> TAliquotaFCPController::RetornaDados(const QString& CodProd)
{
    std::unique_ptr<TColAliquotaFCPModel> linhas;
    if (porProduto_)
        linhas = dao_->RetornarPorProduto(CodProd);
    // linhas is still null when the per-product flag is off, so the null test must come before
    // Count.
    const bool guardadas = linhas && linhas->Count() > 0;
    if (!guardadas)
        linhas = CriarPadrao();

    auto dados = NovoDataSet();
    QSet<QString> comLinha;
    for (const TAliquotaFCPModel* linha : linhas->Itens()) {
        dados->AppendRecord({linha->GetCodProd(), linha->GetUF(), linha->GetAliquota(), marca()});
        // Trimmed so that a state stored with padding still matches the list of states below.
        comLinha.insert(linha->GetUF().trimmed());
    }
    // Only stored rows can fall short: with 25 of 27 states stored, the two missing ones are
    // appended at 0 after them.
    if (guardadas && linhas->Count() < EstadosDestino().size())
        for (const QString& uf : EstadosDestino())
            if (!comLinha.contains(uf))
                dados->AppendRecord({CodProd, uf, 0.0, marca()});
    dados->First();
    return dados;
}

std::unique_ptr<TColAliquotaFCPModel> TAliquotaFCPController::CriarPadrao() const
{
    auto lista = std::make_unique<TColAliquotaFCPModel>(true);
    const QString codigo = codigos_.isEmpty() ? QString() : codigos_.first();
    for (const QString& uf : EstadosDestino()) {
        auto* linha = new TAliquotaFCPModel;
        linha->SetCodProd(codigo);
        linha->SetUF(uf);
        linha->SetAliquota(0);
        linha->SetMarcado(marca());
        lista->Adicionar(linha);
    }
    return lista;
}

bool TAliquotaFCPController::Gravar(TClientDataSet& DataSet)
{
    try {
        conexao_->ExecutarEmTransacao([&] {
            for (const QString& codigo : codigos_) {
                TColAliquotaFCPModel lista(true);
                // The set is rewound for each product, so 3 codes and 27 rows hand over 81
                // entries. The row's own CODPROD is not read, and unmarked rows go along with
                // their mark.
                for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
                    auto* linha = new TAliquotaFCPModel;
                    linha->SetCodProd(codigo);
                    linha->SetUF(DataSet.FieldByName(u"UF"_s).AsString());
                    linha->SetAliquota(DataSet.FieldByName(u"ALIQUOTA"_s).AsFloat());
                    linha->SetMarcado(DataSet.FieldByName(u"MARCADO"_s).AsString());
                    lista.Adicionar(linha);
                }
                if (!dao_->Gravar(lista))
                    throw GravacaoRecusada{};
            }
        });
    } catch (const GravacaoRecusada&) {
        // Only the refusal becomes false; other exceptions reach the caller.
        return false;
    }
    DataSet.First();
    return true;
}
