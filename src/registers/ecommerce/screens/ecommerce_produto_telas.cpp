#include "registers/ecommerce/screens/ecommerce_produto_telas.h"

#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"

using namespace Qt::Literals::StringLiterals;

bool TEcommerceProdutoTelas::EditarDadosAdicionais(TDadosadicecom& Dados, const QString& CodProd)
{
    TAberturaDadosAdicEcom abertura;
    abertura.CodProd = CodProd;
    abertura.Preco = Dados.GetPreco();
    return TfrmDadosAdicEcom::Abrir(abertura, &Dados);
}

void TEcommerceProdutoTelas::AbrirDadosProdutoEcommerce(const QString&)
{
    TMessageUtil::MostrarInformacao(u"Rotina não implementada!"_s);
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
