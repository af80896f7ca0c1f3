#include "registers/ecommerce/screens/ecommerce_produto_telas.h"

#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/screens/cad_produto_ecom.h"
#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"

using namespace Qt::Literals::StringLiterals;

bool TEcommerceProdutoTelas::EditarDadosAdicionais(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                                                   std::unique_ptr<TDadosadicecom>& Novo)
{
    return TfrmDadosAdicEcom::Abrir(Abertura, Dados, &Novo);
}

void TEcommerceProdutoTelas::AbrirDadosProdutoEcommerce(const QString& CodProd)
{
    TFCadProdutoECom::AbreCadastroProdutoECom(CodProd);
}

void TEcommerceProdutoTelas::AbrirVisaoEcommerce(const QString&)
{
    TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
}

void TEcommerceProdutoTelas::Registrar()
{
    static TEcommerceProdutoTelas telas;
    Registro<IEcommerceProduto>::registrar(&telas);
}
