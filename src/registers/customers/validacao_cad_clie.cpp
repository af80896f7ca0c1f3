#include "registers/customers/validacao_cad_clie.h"

#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/checagens_relacionados_cliente.h"

#include <functional>
#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

TValidacaoCadClie::TValidacaoCadClie(TChecagensCamposCliente& Campos, TChecagensGeraisCliente& Gerais,
                                     TChecagensRelacionadosCliente& Relacionados, TChecagensEnderecoCliente& Endereco,
                                     TChecagensFiscaisCliente& Fiscais, TChecagensProdutorRural& Produtor)
    : campos_(Campos), gerais_(Gerais), relacionados_(Relacionados), endereco_(Endereco), fiscais_(Fiscais),
      produtor_(Produtor)
{
}

bool TValidacaoCadClie::FValidaDados()
{
    auto& c = campos_;
    auto& g = gerais_;
    auto& r = relacionados_;
    auto& e = endereco_;
    auto& f = fiscais_;
    auto& p = produtor_;
    // In order; the chain stops at the first false.
    const std::initializer_list<std::function<bool()>> cadeia = {
        [&] { return c.CodClieExit2(); },
        [&] { return c.CodTipoPesExit2(); },
        [&] { return c.CGCCPFExit2(); },
        [&] { return g.FValidaLimiteCredito(); },
        [&] { return c.FValidaTipoCliente(); },
        [&] { return c.Dt_NascimentoExit2(); },
        [&] { return c.Dt_CadastroExit2(); },
        [&] { return c.Dt_ValCadExit2(); },
        [&] { return c.NomeExit2(); },
        [&] { return e.FValidaCep(); },
        [&] { return e.FValidaBairro(); },
        [&] { return e.FValidaNumero(u"edtNumero"_s); },
        [&] { return c.EstadoExit2(); },
        [&] { return c.CodCidadeExit2(); },
        [&] { return e.FValidaCidadeCodMunicipio(u"CodCidade"_s); },
        [&] { return g.FValidaTelefone(); },
        [&] { return c.FValidaEmailCliente(); },
        [&] { return g.FValidaNomeFantasiaObrigatorio(); },
        [&] { return r.CodClasCliExit2(); },
        [&] { return r.CodRotaExit2(); },
        [&] { return r.CodSegmentoExit2(); },
        [&] { return r.CodVendend1Exit2(); },
        [&] { return f.FValidaVendedorLandix(); },
        [&] { return f.FValidaSuframa(); },
        [&] { return e.FValidaEnderecoNfe(); },
        [&] { return e.FValidaNumero(u"NumeroNfe"_s); },
        [&] { return e.FValidaComplementoNfe(); },
        [&] { return e.FValidaBairroNfe(); },
        [&] { return e.FValidaEstadoCidadeNfe(); },
        [&] { return e.FValidaEstadoNfe(); },
        [&] { return e.FValidaCidadeNfe(); },
        [&] { return e.FValidaCidadeCodMunicipio(u"CodCidadeCob"_s); },
        [&] { return e.FValidaCidadeCodMunicipio(u"CodCidadeEnt"_s); },
        [&] { return c.EnderecoExit2(); },
        [&] { return c.CelularExit2(); },
        [&] { return r.CodOpCelExit2(); },
        [&] { return c.InscEstExit2(); },
        [&] { return r.CodTransptExit2(); },
        [&] { return r.CodPrazoExit2(); },
        [&] { return r.CodTVendaExit2(); },
        [&] { return r.CtCtBredExit2(); },
        [&] { return r.CodFornecExit2(false); },
        // The country fields are there only while NF-e/NFS-e is in use.
        [&] { return !c.UtilizaNFeNFSe || g.FValidaPais(); },
        [&] { return p.FValidaEstadoPR(); },
        [&] { return p.FValidaCidadePR(); },
        [&] { return p.FValidaCepPR(); },
        [&] { return p.FValidaEstadoProp(); },
        [&] { return p.FValidaCidadeProp(); },
        [&] { return g.FValidaDocEstrangeiro(); },
        [&] { return g.FValidaContato(); },
        [&] { return g.FValidaNomeFantasia(); },
        [&] { return p.FValidaEnderecoPR(); },
        [&] { return p.FValidaBairroPR(); },
        [&] { return p.FValidaNomeProp(); },
        [&] { return f.FValidaAliquotasIRRF(); },
        [&] { return e.FNormalizaComplemento(); },
    };
    for (const auto& checagem : cadeia)
        if (!checagem())
            return false;
    return f.FValidaRegimeTributario();
}
