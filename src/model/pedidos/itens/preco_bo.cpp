#include "model/pedidos/itens/preco_bo.h"

#include "core/funcoes/excecao.h"

namespace {

class PrecoNaoImplementado : public IPrecoBO {
public:
    [[noreturn]] static void falhar() { throw Exception(QStringLiteral("Rotina não implementada!")); }
    double RetornaPreco(int, const QString&, bool, bool, const QString&) override { falhar(); }
    double RetornaPrecoTipoVenda(int&, const QString&, bool, const QString&, const QString&) override { falhar(); }
    double RetornaPrecoEspecial(const QString&, const QString&, QString&, const TColPrecosespeciais&, const QString&,
                                const QString&) override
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
    if (fabricaPreco())
        if (auto p = fabricaPreco()(CodEmpresa, Origem))
            return p;
    return std::make_unique<PrecoNaoImplementado>();
}

}  // namespace precoBO
