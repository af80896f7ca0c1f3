/*
 * Reads and writes the brand rows through one process-wide object that keeps no data between
 * calls. Each call fetches the shared connection, builds a short-lived DAO on it and, where one
 * brand is meant, selects it by the same Id condition. Apart from UltimoCodigo, the public calls
 * catch standard exceptions and hand them to FalharComClasse, which adds a message and raises
 * again.
 */
#include "model/produto/tabelas/cad_marcas_controller.h"

#include "core/conexao/conexao.h"
#include "core/esquema/funcoes_bd.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

TSQLConnection* conexaoMarcas()
{
    return TConexao::getInstancia()->GetConexao();
}

// The Id travels as a bound parameter. Update, delete and single read share this condition, so
// they address the same row.
TCondicaoSQL daMarca(int Id)
{
    return TCondicaoSQL(QStringLiteral("CADMARCA.ID = :ID"), {{QStringLiteral("ID"), Id}});
}

}  // namespace

TCadMarcaDao::TCadMarcaDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("CADMARCA");
    ClasseModelo = &TCadMarca::staticMetaObject;
    Conexao = Conexao_;
}

TCadMarcasController* TCadMarcasController::getInstancia()
{
    // Built on the first call and kept until the process ends; callers must not delete the
    // pointer.
    static TCadMarcasController instancia;
    return &instancia;
}

bool TCadMarcasController::Gravar(const TCadMarca* Marca, uint8_t Operacao)
{
    if (!Marca)
        return false;
    try {
        TCadMarcaDao dao(conexaoMarcas());
        switch (Operacao) {
        case Inclusao:
            // An insert takes no condition, while the two cases below pick the row by the brand's
            // own Id.
            return dao.Inserir(Marca);
        case Alteracao:
            return dao.Atualizar(Marca, daMarca(Marca->GetId()));
        case Exclusao:
            return dao.Excluir(daMarca(Marca->GetId()));
        default:
            return false;
        }
    } catch (const std::exception& e) {
        // FalharComClasse has to raise: no return follows it, here or in the other handlers that
        // end a function with a result.
        produto::FalharComClasse(QStringLiteral("Houve um erro ao salvar a marca de produto.\r"), e);
    }
}

int TCadMarcasController::UltimoCodigo()
{
    return TFuncoesBD::ValorGenerator(conexaoMarcas(), QStringLiteral("G_MARCA"), true);
}

bool TCadMarcasController::MarcaEmUso(int Id)
{
    // Id 0 marks a brand not yet saved, so no product can name it and the query is spared.
    if (Id == 0)
        return false;
    try {
        return TProdutoDaoImpl(conexaoMarcas()).MarcaEmUso(Id);
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("\r"), e);
    }
}

std::unique_ptr<TCadMarca> TCadMarcasController::RetornaMarca(int Id)
{
    if (Id == 0)
        return nullptr;
    try {
        return TCadMarcaDao(conexaoMarcas()).Retornar<TCadMarca>(daMarca(Id));
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("\r"), e);
    }
}

void TCadMarcasController::CarregaMarcas(TClientDataSet& DataSet, int Coluna)
{
    try {
        // The column is a number: it orders by position, never by a name.
        const auto marcas = TCadMarcaDao(conexaoMarcas())
                                .RetornarLista<TCadMarca>(TCondicaoSQL(QStringLiteral("1=1 ORDER BY %1").arg(Coluna)));
        // This test comes before Close, so a null list leaves the data set with the rows it had.
        if (!marcas)
            return;
        DataSet.Close();
        DataSet.CreateDataSet();
        TCampoMemoria* id = DataSet.FindField(QStringLiteral("ID"));
        TCampoMemoria* descricao = DataSet.FindField(QStringLiteral("DESCRICAO"));
        for (const TCadMarca* marca : marcas->Itens()) {
            // Append and Post bracket each row; a field the data set lacks is skipped and the
            // other is still filled.
            DataSet.Append();
            if (id)
                id->SetValue(marca->GetId());
            if (descricao)
                descricao->SetValue(marca->GetDescricao());
            DataSet.Post();
        }
        DataSet.First();
    } catch (const std::exception& e) {
        produto::FalharComClasse(QStringLiteral("Houve um erro ao carregar o ClientDataSet de marcas.\r"), e);
    }
}
