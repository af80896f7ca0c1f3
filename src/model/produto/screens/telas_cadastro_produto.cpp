#include "model/produto/screens/telas_cadastro_produto.h"

#include "model/produto/tabelas/screens/cad_grupo.h"
#include "model/produto/tabelas/screens/cad_pro_sg.h"
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"
#include "model/produto/locais/screens/cd_loc_prod.h"
#include "model/produto/locais/screens/cd_local_prod.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

void RegistrarTelasCadastroProduto()
{
    // The menu shows the hourglass while the register is created.
    RegistrarTelaMenu(QStringLiteral("CadGrup"), [] { return new TFCdGrupo; });
    RegistrarTelaMenu(QStringLiteral("CadSbGr"), [] { return new TFCdProSG; });
    // The locations and the stock places no menu item opens: the product
    // register's "Inclui Localização" opens one of them by its form name.
    RegistrarTelaForm(QStringLiteral("CdLocProd"), [] { return new TCdLocProd; });
    RegistrarTelaForm(QStringLiteral("CdLocalProd"), [] { return new TCdLocalProd; });
    // The product screens pick suppliers in the shell's supplier search.
    Registro<pesquisaFornecedor::Abridor>::registrar([](bool PermiteMaximizar) -> std::optional<pesquisaFornecedor::TFornecedorEscolhido> {
        TFPesqFornece::Pesquisar(nullptr, PermiteMaximizar);
        const auto& r = ResultadoPesqFornece();
        if (r.CodFornecPesq.isEmpty())
            return std::nullopt;
        return pesquisaFornecedor::TFornecedorEscolhido{r.CodFornecPesq, r.NomeFornecPesq};
    });
}
