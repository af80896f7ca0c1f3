#include "model/pagamentos/caixa/contabilizacaofutura_dao.h"

#include "model/produto/comum/falha_produto.h"

TContabilizacaofuturaDao::TContabilizacaofuturaDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTABILIZACAOFUTURA"),
                 {QStringLiteral("POSICAO"), QStringLiteral("CODEMPRESA"), QStringLiteral("ORIGEMLANCAMENTO"),
                  QStringLiteral("CHAVE")})
{
}

bool TContabilizacaofuturaDao::Inserir(const TContabilizacaofutura& Contabilizacaofutura)
{
    try {
        // The position goes as the model holds it; the table's trigger
        // gives the real one.
        InserirModelo(const_cast<TContabilizacaofutura*>(&Contabilizacaofutura));
    } catch (const std::exception& e) {
        produto::Falhar(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TContabilizacaofuturaDao.\rMotivo: "), e);
    }
    return true;
}
