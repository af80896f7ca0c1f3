#include "registers/products/motor_cad_prod.h"

#include "registers/products/rotinas_cad_prod.h"

TMotorCadProd::TMotorCadProd(IVisaoCadProd& Visao, IPortaCadProd& Porta, TSQLConnection* Conexao,
                             IRotinasModosCadProd* Rotinas)
    : contexto_{Visao, estado_, Conexao}, porta_(Porta)
{
    if (!Rotinas) {
        proprias_ = std::make_unique<TRotinasCadProd>();
        Rotinas = proprias_.get();
    }
    rotinas_ = Rotinas;
    modos_ = std::make_unique<TModosCadProd>(contexto_, porta_, *rotinas_);
    pesquisa_ = std::make_unique<TPesquisaCadProd>(contexto_, porta_, *rotinas_, *modos_);
    teclas_ = std::make_unique<TTeclasCadProd>(contexto_, porta_, *rotinas_, *modos_);
    modos_->DefinirPesquisa(*pesquisa_);
}

TMotorCadProd::~TMotorCadProd() = default;
