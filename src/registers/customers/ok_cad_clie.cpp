/*
 * Carries out the OK of the customer form as a chain of steps in which the first refusal returns
 * false and nothing is saved. The steps work on the form's fields through the view, so each one
 * sees what the earlier ones left there. The address stage and the copy of the record run only in
 * modes "I" and "A"; other modes go from the general validation straight to the save call, which
 * receives an empty record.
 */
#include "registers/customers/ok_cad_clie.h"

#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/enderecos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/gravacao_cliente.h"
#include "registers/customers/registro_cliente.h"
#include "registers/customers/validacao_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

TOkCadClie::TOkCadClie(IVisaoCadClie& Visao, TEstadoCadClie& Estado, IPortaOkCadClie& Porta, TTopicos Topicos)
    : visao_(Visao), estado_(Estado), porta_(Porta), t_(Topicos)
{
}

bool TOkCadClie::FConfirmaEnderecos()
{
    // The confirmation and the copy come before the checks, so that these judge the addresses in
    // their final state.
    t_.Gravacao.PConfirmaEnderecos();
    t_.Enderecos.PCopiaEndereco();
    const bool prevenda = visao_.Visivel(u"grpTPOPadraoPrevenda"_s);
    if (prevenda) {
        const QString estado = visao_.Texto(u"EstadoEnt"_s).trimmed();
        // A blank delivery state falls back to the main one: with EstadoEnt "  " and Estado "SP",
        // the types are loaded for "SP".
        t_.Fiscais.PCarregaTPOPrevenda(estado.isEmpty() ? visao_.Texto(u"Estado"_s) : estado,
                                       visao_.Texto(u"edtTPOPadraoPrevenda"_s), false);
    }
    // Building the array runs nothing; each lambda is called in turn by the loop, so a refusal
    // leaves the later checks uncalled. The order therefore decides which problem the user meets
    // first.
    const std::function<bool()> checagens[] = {
        [this] { return t_.Enderecos.EnderecoCobExit2(); },
        [this] { return t_.Endereco.FValidaBairroCob(); },
        [this] { return t_.Enderecos.EstadoCobExit2(); },
        [this] { return t_.Enderecos.CodCidadeCobExit2(); },
        [this] { return t_.Enderecos.EnderecoEntExit2(); },
        [this] { return t_.Endereco.FValidaBairroEnt(); },
        [this] { return t_.Enderecos.EstadoEntExit2(); },
        [this] { return t_.Endereco.FNormalizaComplementoEnt(); },
        [this] { return t_.Enderecos.CodCidadeEntExit2(); },
        [this] { return t_.Enderecos.FValidaCepCob(); },
        [this] { return t_.Enderecos.FValidaCepEnt(); },
    };
    for (const auto& checagem : checagens)
        if (!checagem())
            return false;
    if (t_.Campos.NFeEmUso) {
        const std::function<bool()> nfe[] = {
            [this] { return t_.Endereco.FValidaEnderecoNfe(); },
            [this] { return t_.Endereco.FValidaBairroNfe(); },
            [this] { return t_.Endereco.FValidaEstadoNfe(); },
            [this] { return t_.Endereco.FValidaCidadeNfe(); },
            [this] { return t_.Enderecos.FValidaCepNfe(); },
            [this] { return t_.Endereco.FValidaEstadoCidadeNfe(); },
        };
        for (const auto& checagem : nfe)
            if (!checagem())
                return false;
    }
    return true;
}

bool TOkCadClie::BtOkClick()
{
    porta_.PNormalizaEspacosEdits();
    t_.Enderecos.PCopiaEnderecoUnicoNfe();
    if (!t_.Validacao.FValidaDados())
        return false;
    const bool edicao = estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s;
    if (edicao) {
        if (!FConfirmaEnderecos())
            return false;
        // Comes after FConfirmaEnderecos, which reloads these types for the current delivery
        // state.
        if (visao_.Visivel(u"grpTPOPadraoPrevenda"_s) && !t_.Fiscais.FValidaTPOPrevenda(true))
            return false;
    }
    TDadosCadClie dados;
    if (edicao)
        t_.Registro.PGravaDados(dados);
    // The save relies on the origin and search mark, so they are passed on before it starts.
    porta_.SincronizarOrigem();
    return t_.Gravacao.PGravaCliente(dados);
}
