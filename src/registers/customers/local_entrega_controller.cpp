/*
 * Connects delivery place screens with the database and the postal code query, converting between
 * DAO models and the plain structures of ILocalEntregaController. One shared instance serves the
 * program and is put in the registry by Registrar. Loading puts the standard address ahead of the
 * other places; saving writes the places and deletions in a single transaction. The DAOs use the
 * connection from conexao(), the same one on which GravarLocais opens that transaction. Postal
 * code failures are thrown again with the cause added to the message.
 */
#include "registers/customers/local_entrega_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/consulta_cep.h"
#include "model/pedidos/parceiros/cidades_bo.h"
#include "refdata/localidades/cep_dao.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "registers/customers/local_entrega_dao.h"

#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLocalEntregaPadrao = u"PADRÃO"_s;

QString localEntregaControllerClasse(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

QString localEntregaControllerCausa(const std::exception& e)
{
    return MensagemDe(e) + u"\r"_s + localEntregaControllerClasse(e);
}

// The leading :: selects the global model class; the structure of the same name belongs to the
// interface.
ILocalEntregaController::TLocalEntrega localEntregaDoModelo(const ::TLocalEntrega& m)
{
    ILocalEntregaController::TLocalEntrega l;
    l.Id = m.GetId();
    l.CodCliente = m.GetCodCliente();
    l.Descricao = m.GetDescricao();
    // Filled by position, so this order must follow the fields of TEndereco; a swap between two
    // strings would still compile.
    l.Endereco = {m.GetCEP(),    m.GetEndereco(), m.GetNumero(),   m.GetComplemento(),
                  m.GetBairro(), m.GetEstado(),   m.GetCodCidade()};
    l.Cidade = m.Cidade;
    l.Gravado = m.Gravado;
    // The model has no such field. A place just read is not removed, so it starts at 0, and only
    // the screen sets it to 1.
    l.Cancelado = 0;
    return l;
}

}  // namespace

TLocalEntregaController* TLocalEntregaController::getInstancia()
{
    // Created on the first call and kept until the program ends, so callers may hold the pointer
    // and must not delete it.
    static TLocalEntregaController instancia;
    return &instancia;
}

void TLocalEntregaController::Registrar()
{
    Registro<ILocalEntregaController>::registrar(getInstancia());
}

TSQLConnection* TLocalEntregaController::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

QStringList TLocalEntregaController::CarregarEstados()
{
    QStringList estados;
    TEstadosDao dao(conexao());
    // Without a list from the DAO the result is simply empty.
    if (const auto lista = dao.Lista())
        for (int i = 0; i < lista->Count(); ++i)
            estados << lista->GetItem(i)->GetEstado();
    return estados;
}

QList<ILocalEntregaController::TCidade> TLocalEntregaController::CarregarCidades()
{
    QList<TCidade> cidades;
    if (const auto lista = TCidadesBO::get()->RetornaCidades())
        for (int i = 0; i < lista->Count(); ++i) {
            const TCidades* c = lista->GetItem(i);
            cidades.append({c->GetCodcidade(), c->GetCidade(), c->GetEstado()});
        }
    return cidades;
}

// The result tells whether the customer has a standard address, not whether places were found: it
// is false for a customer with only other places, although Locais is filled. A blank code returns
// false and leaves Locais as it was.
bool TLocalEntregaController::CarregarLocais(const QString& CodCliente, QList<TLocalEntrega>& Locais)
{
    const QString codigo = CodCliente.trimmed();
    if (codigo.isEmpty())
        return false;
    TLocalEntregaDao dao(conexao());
    // Both queries run before the list is cleared, so an exception in either leaves the caller's
    // list unchanged.
    const auto gravados = dao.RetornarLocais(codigo);
    const auto padrao = dao.RetornarEnderecoPadrao(codigo);
    Locais.clear();
    bool resposta = false;
    if (padrao) {
        resposta = true;
        Locais.append(localEntregaDoModelo(*padrao));
    }
    // Stored rows named "PADRÃO" are skipped, since that place comes from padrao. With a standard
    // address and rows "PADRÃO" and "Obra", the list is the standard address and "Obra".
    if (gravados)
        for (int i = 0; i < gravados->Count(); ++i)
            if (gravados->GetItem(i)->GetDescricao() != kLocalEntregaPadrao)
                Locais.append(localEntregaDoModelo(*gravados->GetItem(i)));
    return resposta;
}

QList<ILocalEntregaController::TLocalEntrega> TLocalEntregaController::CarregarLocais(const QString& CodCliente)
{
    QList<TLocalEntrega> locais;
    CarregarLocais(CodCliente, locais);
    return locais;
}

std::optional<ILocalEntregaController::TEndereco> TLocalEntregaController::RetornarEnderecoPadrao(
    const QString& CodCliente)
{
    if (CodCliente.trimmed().isEmpty())
        return std::nullopt;
    TLocalEntregaDao dao(conexao());
    const auto padrao = dao.RetornarEnderecoPadrao(CodCliente.trimmed());
    if (!padrao)
        return std::nullopt;
    return localEntregaDoModelo(*padrao).Endereco;
}

bool TLocalEntregaController::CepCadastrado(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return false;
    try {
        TCepDao dao(conexao());
        return dao.CepCadastrado(Cep);
    } catch (const std::exception& e) {
        throw Exception(localEntregaControllerCausa(e));
    }
}

// An empty result means the code is blank or not in the table; a failing query throws instead. The
// screen uses the empty result to go on to the web.
std::optional<ILocalEntregaController::TCep> TLocalEntregaController::RetornarCep(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return std::nullopt;
    try {
        TCepDao dao(conexao());
        const auto r = dao.RetornarCep(Cep);
        if (!r)
            return std::nullopt;
        // Filled by position, so the order must follow the fields of TCep.
        return TCep{r->Rua, r->Cidade, r->Bairro1, r->Bairro2, r->Cep, r->Uf, r->Tipoloc, r->CodCidade};
    } catch (const std::exception& e) {
        throw Exception(localEntregaControllerCausa(e));
    }
}

std::optional<ILocalEntregaController::TCepWeb> TLocalEntregaController::ConsultarCepWeb(const QString& Cep)
{
    if (Cep.trimmed().isEmpty())
        return std::nullopt;
    try {
        // An exception here, whatever its cause, becomes a message asking the user to register the
        // code. For a code that is not blank the method therefore returns a value or throws.
        const TJSONConsultaCEP r = IConsultaCEP::ConsultaRegistrada(Cep);
        return TCepWeb{r.Cep, r.Rua, r.Bairro, r.Estado, r.Cidade};
    } catch (const std::exception& e) {
        throw Exception(u"O CEP não está cadastrado no Sistema e não foi\rencontrado na Web! Favor realizar o "
                        "cadastro do\rCEP em Cadastro -> Clientes -> CEP.\r\r"_s
                        + localEntregaControllerCausa(e));
    }
}

void TLocalEntregaController::CadastroLocaisEntrega(const QString& CodCliente)
{
    const auto& abrir = Registro<AbridorTela>::atual();
    // The window is opened through a registered function, so this class does not depend on the
    // screen; the test keeps an empty function from being called.
    if (!abrir)
        registroDetalhe::naoImplementada();
    abrir(CodCliente);
}

bool TLocalEntregaController::GravarLocais(const QList<TLocalEntrega>& Locais, const QStringList& Excluidos)
{
    bool resposta = false;
    // An empty list ends here, before the transaction and without looking at Excluidos. Callers
    // with deletions must still pass at least one row, as the screen does by keeping the removed
    // ones.
    if (Locais.isEmpty())
        return resposta;
    TConexao* c = TConexao::getInstancia();
    // From here each way out must confirm or cancel the transaction; the catch block and the end
    // of the method see to that.
    c->IniciarTransacao(1);
    try {
        TLocalEntregaDao dao(conexao());
        for (const TLocalEntrega& l : Locais) {
            // The standard address is kept in the customer's own row and is not written here.
            // Removed places are skipped because their deletion comes from Excluidos.
            if (l.Descricao == kLocalEntregaPadrao || l.Cancelado != 0)
                continue;
            ::TLocalEntrega m;
            // The Id goes along with the data; places added on the screen arrive with 0.
            m.SetId(l.Id);
            m.SetCodCliente(l.CodCliente);
            m.SetDescricao(l.Descricao);
            m.SetCEP(l.Endereco.Cep);
            m.SetEndereco(l.Endereco.Endereco);
            m.SetNumero(l.Endereco.Numero);
            m.SetComplemento(l.Endereco.Complemento);
            m.SetBairro(l.Endereco.Bairro);
            m.SetEstado(l.Endereco.Estado);
            m.SetCodCidade(l.Endereco.CodCidade);
            resposta = dao.Gravar(m);
        }
        for (const QString& id : Excluidos) {
            bool numero = false;
            // Text that is not a whole number is passed over without stopping the save: " 42 "
            // gives 42, while "abc" is skipped.
            const int valor = id.trimmed().toInt(&numero);
            if (!numero)
                continue;
            resposta = dao.Excluir(valor);
        }
    } catch (const std::exception& e) {
        // The cancellation comes before the throw, so the shared connection is not left with an
        // open transaction.
        c->CancelarTransacao(1);
        throw Exception(u"Houve um erro ao gravar os locais de entrega.\r"_s + localEntregaControllerCausa(e));
    }
    // When nothing was written resposta is still false and the transaction is cancelled, as with a
    // list holding only the standard address and no deletions.
    if (resposta)
        c->ConfirmarTransacao(1);
    else
        c->CancelarTransacao(1);
    return resposta;
}
