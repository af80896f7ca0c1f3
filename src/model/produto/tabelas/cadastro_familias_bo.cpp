/*
 * Gives the families register its operations by building a TFamiliaDao for each call on the
 * connection passed to the constructor, which must outlive this object. Reads go straight to the
 * DAO, while Grava and Exclui run inside ExecutarEmTransacao. The use check and the delete are
 * separate calls, so TemProdutos has to be asked before Exclui.
 */
#include "model/produto/tabelas/cadastro_familias_bo.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/familia_dao.h"

TCadastroFamiliasBO::TCadastroFamiliasBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroFamiliasBO::Codigos()
{
    return TFamiliaDao(conexao_).Codigos();
}

int TCadastroFamiliasBO::Quantidade()
{
    return TFamiliaDao(conexao_).Quantidade();
}

QString TCadastroFamiliasBO::ProximoCodigo()
{
    // With codes 01 and 12 the proposal is 13; once 99 exists it is the lowest unused number from
    // 01 up.
    return cadastroTabela::ProximoCodigo(Codigos(), 2);
}

std::vector<std::unique_ptr<TFamilia>> TCadastroFamiliasBO::Lista()
{
    return TFamiliaDao(conexao_).Lista();
}

std::unique_ptr<TFamilia> TCadastroFamiliasBO::Retorna(const QString& Codigo)
{
    return TFamiliaDao(conexao_).Retorna(Codigo);
}

std::unique_ptr<TFamilia> TCadastroFamiliasBO::Proxima(const QString& Codigo)
{
    return TFamiliaDao(conexao_).Proxima(Codigo);
}

std::unique_ptr<TFamilia> TCadastroFamiliasBO::Anterior(const QString& Codigo)
{
    return TFamiliaDao(conexao_).Anterior(Codigo);
}

bool TCadastroFamiliasBO::Existe(const QString& Codigo)
{
    return Retorna(Codigo) != nullptr;
}

bool TCadastroFamiliasBO::CoeficienteValido(double Coeficiente)
{
    // Both ends are accepted, and a NaN fails the comparisons and is refused.
    return Coeficiente >= 0 && Coeficiente <= 100;
}

void TCadastroFamiliasBO::Grava(const TFamilia& Familia, bool Inclusao)
{
    // The catch stands outside the transaction call, so the failure has already left it when the
    // message is built. The new Exception carries only the text of the cause, not its type.
    try {
        conexao_->ExecutarEmTransacao([&] {
            TFamiliaDao dao(conexao_);
            if (Inclusao)
                dao.Inserir(Familia);
            else
                dao.Alterar(Familia);
        });
    } catch (const std::exception& e) {
        throw Exception((Inclusao ? QStringLiteral("Ocorreu um erro durante a inclusão:\r")
                                  : QStringLiteral("Ocorreu um erro durante a alteração:\r"))
                        + MensagemDe(e));
    }
}

bool TCadastroFamiliasBO::TemProdutos(const QString& Codigo)
{
    return TFamiliaDao(conexao_).TemProdutos(Codigo);
}

void TCadastroFamiliasBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] { TFamiliaDao(conexao_).Excluir(Codigo); });
}
