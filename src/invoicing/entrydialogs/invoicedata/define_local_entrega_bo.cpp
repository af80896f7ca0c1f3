/*
 * Keeps the delivery-place lists in memory and answers the dialog's look-ups from them. The
 * constructor reads states and cities, but locais_ stays empty until CarregaLocais runs, so that
 * call must come before LocalPorDescricao or LocalDoEndereco can find anything. Those two return
 * pointers into locais_, which the next CarregaLocais leaves dangling. The default address and the
 * CEP search go to the controller on each call instead.
 */
#include "invoicing/entrydialogs/invoicedata/define_local_entrega_bo.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/falha_dao.h"

using namespace Qt::Literals::StringLiterals;

TDefineLocalEntregaBO::TDefineLocalEntregaBO(TSQLConnection* Conexao, QString CodCliente)
    : conexao_(Conexao), codCliente_(std::move(CodCliente))
{
    ILocalEntregaController& c = ILocalEntregaController::get();
    estados_ = c.CarregarEstados();
    cidades_ = c.CarregarCidades();
}

void TDefineLocalEntregaBO::CarregaLocais()
{
    // Emptied before the blank test, so a blank customer code does not leave the earlier places in
    // the list.
    locais_.clear();
    if (codCliente_.trimmed().isEmpty())
        return;
    for (const TLocal& l : ILocalEntregaController::get().CarregarLocais(codCliente_.trimmed()))
        if (l.Cancelado == 0)
            locais_.append(l);
}

const TDefineLocalEntregaBO::TLocal* TDefineLocalEntregaBO::LocalPorDescricao(const QString& Descricao) const
{
    for (const TLocal& l : locais_)
        if (l.Descricao == Descricao.trimmed())
            return &l;
    return nullptr;
}

const TDefineLocalEntregaBO::TLocal* TDefineLocalEntregaBO::LocalDoEndereco(const TEndereco& Endereco) const
{
    // The comparison is field by field and exact: a difference in case or spacing in one field is
    // enough for no match.
    for (const TLocal& l : locais_)
        if (l.Endereco == Endereco)
            return &l;
    return nullptr;
}

std::optional<TDefineLocalEntregaBO::TEndereco> TDefineLocalEntregaBO::EnderecoPadrao() const
{
    if (codCliente_.trimmed().isEmpty())
        return std::nullopt;
    return ILocalEntregaController::get().RetornarEnderecoPadrao(codCliente_.trimmed());
}

bool TDefineLocalEntregaBO::EstadoCadastrado(const QString& Estado) const
{
    return !Estado.trimmed().isEmpty() && estados_.contains(Estado.trimmed());
}

QList<TDefineLocalEntregaBO::TCidade> TDefineLocalEntregaBO::CidadesDoEstado(const QString& Estado) const
{
    QList<TCidade> r;
    for (const TCidade& c : cidades_)
        if (c.Estado == Estado.trimmed())
            r.append(c);
    return r;
}

std::optional<TDefineLocalEntregaBO::TCidade> TDefineLocalEntregaBO::Cidade(const QString& Estado,
                                                                            const QString& Codigo) const
{
    // Codes are compared as text, so the typed one has to be padded before the search.
    const QString codigo = FStrZero(Codigo, 5);
    for (const TCidade& c : CidadesDoEstado(Estado))
        if (c.CodCidade == codigo)
            return c;
    return std::nullopt;
}

std::optional<TDefineLocalEntregaBO::TAchadoCep> TDefineLocalEntregaBO::BuscaEnderecoCep(const QString& Cep,
                                                                                       const TEndereco& Atual) const
{
    const QString cep = Cep.trimmed();
    if (cep.isEmpty())
        return std::nullopt;
    try {
        ILocalEntregaController& c = ILocalEntregaController::get();
        TAchadoCep r;
        // Starting from the current address lets CodCidade survive when the web's city name is not
        // found below.
        r.Endereco = Atual;
        r.Endereco.Numero.clear();
        r.Endereco.Complemento.clear();
        if (const auto registro = c.RetornarCep(cep)) {
            r.Endereco.Cep = registro->Cep;
            // Type "R" and street "das Flores" give "R. das Flores"; a blank type gives the street
            // alone, without the ". ".
            r.Endereco.Endereco = registro->TipoLogradouro.trimmed().isEmpty()
                                      ? registro->Rua
                                      : registro->TipoLogradouro + u". "_s + registro->Rua;
            r.Endereco.Bairro = registro->Bairro1;
            r.Endereco.Estado = registro->Estado;
            r.Endereco.CodCidade = registro->CodCidade;
            r.TemRua = !registro->Rua.trimmed().isEmpty();
            return r;
        }
        // Reached only when the register answers nothing. A register that raises goes straight to
        // the catch, and the web is not asked.
        const auto web = c.ConsultarCepWeb(cep);
        if (!web)
            return std::nullopt;
        r.Endereco.Cep = web->Cep;
        r.Endereco.Endereco = web->Logradouro;
        r.Endereco.Bairro = web->Bairro;
        r.Endereco.Estado = web->Estado;
        // Only the web's name is put in upper case, so "Campinas" matches a city held as
        // "CAMPINAS". The search stays within the web's state because cities of different states
        // can share a name.
        for (const TCidade& cidade : CidadesDoEstado(web->Estado))
            if (cidade.Cidade == web->Cidade.toUpper()) {
                r.Endereco.CodCidade = cidade.CodCidade;
                break;
            }
        r.TemRua = !web->Logradouro.trimmed().isEmpty();
        return r;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TDefineLocalEntregaBO::PodeCadastrarLocais() const
{
    const QString usuario = sessaoAtual::nomeUsuario().trimmed().toUpper();
    // These two users pass without the access level being read; others need a level other than 0
    // for LOCENTRG.
    if (usuario == u"MESTRE"_s || usuario == u"ADMIN"_s)
        return true;
    return TFuncoes::RetornarNivelAcesso(conexao_, sessaoAtual::nomeUsuario(), u"LOCENTRG"_s) != 0;
}
