#include "model/pedidos/itens/preco_bo.h"

#include "core/funcoes/excecao.h"

namespace {

class PrecoNaoImplementado : public IPrecoBO {
public:
    // Being noreturn, this lets the overrides that return double end without a return statement.
    [[noreturn]] static void falhar() { throw Exception(QStringLiteral("Rotina não implementada!")); }
    double RetornaPrecoAtual(int, const QString&, const QString&, bool, bool) override { falhar(); }
    double RetornaPrecoTipoVenda(int&, const QString&, const QString&, const QString&, bool, bool) override
    {
        falhar();
    }
    double RetornaPrecoUnidade(int, const QString&, const QString&) override { falhar(); }
    double RetornaPrecoEspecial(const QString&, const QString&, const QString&, const QString&,
                                const TColPrecosespeciais*, QString&) override
    {
        falhar();
    }
};

const Registro<precoBO::Fabrica>::Valor& fabricaPreco()
{
    return Registro<precoBO::Fabrica>::atual();
}

}  // namespace

namespace precoBO {

std::unique_ptr<IPrecoBO> getInstancia(const QString& CodEmpresa, int Origem)
{
    // Two cases fall through to the throwing service: no factory is registered, or the factory
    // gives a null pointer. Callers therefore get an object in both and meet the error when they
    // ask for a price.
    if (fabricaPreco())
        if (auto p = fabricaPreco()(CodEmpresa, Origem))
            return p;
    return std::make_unique<PrecoNaoImplementado>();
}

}  // namespace precoBO
