/*
 * Checks the producer's address and the rural property with one set of routines, each given a
 * TGrupo that names the controls and points at the city list to fill. The state check reads that
 * list for the state; the city check reads it again, looks for the padded code and writes the
 * city's name into the picker. Both accept at once while vendeAgrotoxicos_ is off, but entering a
 * city field checks the state regardless. Ticking the reseller box empties both groups together
 * with their lists.
 */
#include "registers/customers/checagens_produtor_rural.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAbaProdutorRural = u"Produtor Rural"_s;
const QString kCaixaAlertaProdutor = u"Alerta"_s;

}  // namespace

// vendeAgrotoxicos_ starts false, so the state and city checks accept anything until
// SetVendeAgrotoxicos turns it on. The connection is borrowed and must outlive this object.
TChecagensProdutorRural::TChecagensProdutorRural(IVisaoCadClie& Visao, TEstadoCadClie& Estado,
                                                 TSQLConnection* Conexao)
    : visao_(Visao), estado_(Estado), conexao_(Conexao)
{
}

// The group is built anew for each call, but its pointer leads to the member list, so cities read
// through it remain available from CidadesPR.
TChecagensProdutorRural::TGrupo TChecagensProdutorRural::produtor()
{
    return {u"EstadoPR"_s, u"CodCidadePR"_s, u"MostraCidadePR"_s, &cidadesPR_};
}

TChecagensProdutorRural::TGrupo TChecagensProdutorRural::propriedade()
{
    return {u"EstadoProp"_s, u"CodCidadeProp"_s, u"MostraCidadeProp"_s, &cidadesProp_};
}

// Example outside consultation: ticking the box for person type "F" disables both groups, for "J"
// only the property, since the producer's controls are then left as they were. In option "C" no
// control changes state, but ticking still empties the data.
void TChecagensProdutorRural::ckRevendedorClick()
{
    const bool revendedor = visao_.Texto(u"ckRevendedor"_s) == u"S"_s;
    if (estado_.Opcao != u"C"_s) {
        if (visao_.Texto(u"CodTipoPes"_s).trimmed() != u"J"_s) {
            for (const QString& c :
                 {u"grpEnderecoPR"_s, u"EnderecoPR"_s, u"BairroPR"_s, u"EstadoPR"_s, u"CodCidadePR"_s, u"CEPPR"_s})
                visao_.Habilitar(c, !revendedor);
        }
        for (const QString& c : {u"grpPropriedadeRural"_s, u"NomeProp"_s, u"EstadoProp"_s, u"CodCidadeProp"_s,
                                 u"MostraCidadeProp"_s})
            visao_.Habilitar(c, !revendedor);
    }
    if (revendedor) {
        for (const QString& c : {u"EnderecoPR"_s, u"BairroPR"_s, u"EstadoPR"_s, u"CodCidadePR"_s, u"MostraCidadePR"_s,
                                 u"CEPPR"_s, u"NomeProp"_s, u"EstadoProp"_s, u"CodCidadeProp"_s,
                                 u"MostraCidadeProp"_s})
            visao_.DefinirTexto(c, QString());
        // Emptied with the texts, so the pickers do not go on offering cities of a state that is
        // no longer filled in.
        cidadesPR_.clear();
        cidadesProp_.clear();
    }
}

// The group's state, when enabled and filled, must be registered; the
// group's city list is then read for it.
bool TChecagensProdutorRural::estadoRegistrado(const TGrupo& Grupo)
{
    const QString estado = visao_.Texto(Grupo.Estado).trimmed();
    // The query runs only for an enabled, filled state; a disabled or empty one goes straight to
    // the reading of the cities.
    if (visao_.Habilitado(Grupo.Estado) && !estado.isEmpty()
        && !TConsultasClientes(conexao_).EstadoCadastrado(estado)) {
        TMessageUtil::MostrarAlerta(u"Estado não cadastrado."_s, nullptr, kCaixaAlertaProdutor);
        visao_.DefinirTexto(Grupo.Estado, QString());
        visao_.MostrarAba(kAbaProdutorRural);
        visao_.Focar(Grupo.Estado);
        return false;
    }
    *Grupo.Cidades = TConsultasClientes(conexao_).CidadesDoEstado(estado);
    return true;
}

bool TChecagensProdutorRural::validaEstado(const TGrupo& Grupo)
{
    if (!vendeAgrotoxicos_)
        return true;
    return estadoRegistrado(Grupo);
}

// Pads the code, looks it up among the cities of the state now on the form and shows the name
// found. A disabled city field is accepted untouched.
bool TChecagensProdutorRural::validaCidade(const TGrupo& Grupo)
{
    if (!vendeAgrotoxicos_ || !visao_.Habilitado(Grupo.CodCidade))
        return true;
    // An empty code normally ends the check, but with the focus on the picker it goes on, so that
    // the list is read for the user to choose from.
    const bool pickerFocado = visao_.Focado() == Grupo.Picker;
    if (visao_.Texto(Grupo.CodCidade).trimmed().isEmpty() && !pickerFocado)
        return true;
    // "123" becomes "00123"; the comparison below is exact, so an unpadded code would not match.
    const QString codigo = FStrZero(visao_.Texto(Grupo.CodCidade), 5);
    visao_.DefinirTexto(Grupo.CodCidade, codigo);
    *Grupo.Cidades = TConsultasClientes(conexao_).CidadesDoEstado(visao_.Texto(Grupo.Estado).trimmed());
    const auto cidade = std::find_if(Grupo.Cidades->cbegin(), Grupo.Cidades->cend(),
                                     [&](const TCodigoDescricao& c) { return c.Codigo == codigo; });
    const bool achou = cidade != Grupo.Cidades->cend();
    // Runs before the refusal, so an unknown code clears the old name even in "C" and "P", where
    // it is accepted without a message.
    visao_.DefinirTexto(Grupo.Picker, achou ? cidade->Descricao : QString());
    if (!achou && estado_.Opcao != u"C"_s && estado_.Opcao != u"P"_s) {
        TMessageUtil::MostrarAlerta(u"Cidade não cadastrada."_s, nullptr, kCaixaAlertaProdutor);
        visao_.DefinirTexto(Grupo.CodCidade, QString());
        visao_.MostrarAba(kAbaProdutorRural);
        // The focus moves only if the tab really came forward.
        if (visao_.AbaAtual() == kAbaProdutorRural)
            visao_.Focar(Grupo.CodCidade);
        return false;
    }
    return true;
}

bool TChecagensProdutorRural::FValidaEstadoPR()
{
    return validaEstado(produtor());
}

bool TChecagensProdutorRural::FValidaEstadoProp()
{
    return validaEstado(propriedade());
}

bool TChecagensProdutorRural::FValidaCidadePR()
{
    return validaCidade(produtor());
}

bool TChecagensProdutorRural::FValidaCidadeProp()
{
    return validaCidade(propriedade());
}

bool TChecagensProdutorRural::FValidaCepPR()
{
    if (!visao_.Habilitado(u"CEPPR"_s) || !visao_.Visivel(u"CEPPR"_s))
        return true;
    // The hyphen is dropped before counting: "12345-67" leaves 7 characters and is refused,
    // "12345-678" leaves 8 and passes. Only the length is tested.
    const QString cep = QString(visao_.Texto(u"CEPPR"_s)).remove(u'-').trimmed();
    if (cep.isEmpty() || cep.size() > 7)
        return true;
    TMessageUtil::MostrarAlerta(u"CEP do produtor rural inválido."_s);
    visao_.MostrarAba(kAbaProdutorRural);
    visao_.Focar(u"CEPPR"_s);
    return false;
}

// Does not look at vendeAgrotoxicos_, so the caller decides when these texts are checked. As in
// the general checks, true from FValidaCaracteresArquivo means a refusal.
bool TChecagensProdutorRural::caracteresArquivo(const QString& Controle, const QString& Rotulo)
{
    if (!FValidaCaracteresArquivo(visao_.Texto(Controle), Rotulo))
        return true;
    visao_.MostrarAba(kAbaProdutorRural);
    visao_.Focar(Controle);
    return false;
}

bool TChecagensProdutorRural::FValidaEnderecoPR()
{
    return caracteresArquivo(u"EnderecoPR"_s, u"Endereço do produtor rural"_s);
}

bool TChecagensProdutorRural::FValidaBairroPR()
{
    return caracteresArquivo(u"BairroPR"_s, u"Bairro do produtor rural"_s);
}

bool TChecagensProdutorRural::FValidaNomeProp()
{
    return caracteresArquivo(u"NomeProp"_s, u"Nome da propriedade rural"_s);
}

void TChecagensProdutorRural::CodCidadePREnter()
{
    // The result is not needed: a refusal has already shown the message, emptied the state and
    // moved the focus to it.
    estadoRegistrado(produtor());
}

void TChecagensProdutorRural::CodCidadePropEnter()
{
    estadoRegistrado(propriedade());
}

// Only an emptied code clears the name; while another code is being typed the old name stays until
// validaCidade replaces it.
void TChecagensProdutorRural::limpaPickerSemCodigo(const TGrupo& Grupo)
{
    if (visao_.Texto(Grupo.CodCidade).trimmed().isEmpty())
        visao_.DefinirTexto(Grupo.Picker, QString());
}

void TChecagensProdutorRural::CodCidadePRChange()
{
    limpaPickerSemCodigo(produtor());
}

void TChecagensProdutorRural::CodCidadePropChange()
{
    limpaPickerSemCodigo(propriedade());
}
