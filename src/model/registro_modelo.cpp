#include "model/registro_modelo.h"

#include "access/filiais/passos_cadastro_filial.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/devolucoes/devolucao_venda_compra.h"
#include "model/fiscal/notas/notas_saida_emitidas.h"
#include "model/impostos/beneficios/codigo_beneficio_filial.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/servicos_produto_pesquisa.h"

void registrarModelo()
{
    // The stock routines and a new branch reach the products' rows per
    // branch through their DAO.
    TCompprodDaoImpl::RegistrarNasRotinas();
    // A branch's save and delete carry what depends on the branch: its
    // generators, default settings, special regimes and the like.
    static TPassosCadastroFilial passosCadastroFilial(
        [](const QString& Estado) { codigoBeneficioFilial::PConfiguraCodigoBeneficio(Estado); });
    Registro<IPassosCadastroFilial>::registrar(&passosCadastroFilial);
    TItemBO::RegistrarProdutosDosKits();
    // The order items reach the stock through the process's stock object,
    // which lives as long as the program.
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    // Their tax questions (a product's CSOSN, an exempt tax situation) go
    // to the tax engine.
    TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
    // Each kind of sale is saved by its document class.
    RegistrarDocumentosDav();
    // Purchase returns reach the sale returns for the documents the branch
    // issued itself.
    static TDevolucaoVendaCompra devolucaoVendaCompra;
    Registro<IDevolucaoVendaCompra>::registrar(&devolucaoVendaCompra);
    // Returns and the billing read the issued invoices from their records.
    TNotasSaidaEmitidas::Registrar();
    // The product search resolves barcodes and shows photos through the
    // product lookup.
    TServicosProdutoPesquisa::Registrar();
}
