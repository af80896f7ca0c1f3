/*
 * Checks what is typed for a route and writes routes through TRotasDao, adding an integration row
 * where the installation uses one. The field checks look only at their argument and answer a
 * message, while the code check also reads the table. The writes repeat none of these checks, so a
 * caller runs them first and asks UsoQueImpedeExclusao before Exclui. Each write opens its own
 * transaction on the shared connection, and gravaIntegracao relies on being called inside it.
 */
#include "registers/sales/cadastro_rotas_bo.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "registers/sales/consultas_registros.h"
#include "registers/sales/rotas_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLarguraCodigo = 5;

// Blanks around the number are ignored and a sign is accepted; empty text, "1.5", "12a" and values
// beyond the range of int are refused.
bool inteiro(const QString& Texto)
{
    bool ok = false;
    Texto.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

QStringList TCadastroRotasBO::Codigos()
{
    return TRotasDao(conexao_).Codigos();
}

std::unique_ptr<TRota> TCadastroRotasBO::Retorna(const QString& Codigo)
{
    return TRotasDao(conexao_).Retorna(Codigo);
}

std::vector<std::unique_ptr<TRota>> TCadastroRotasBO::Lista()
{
    return TRotasDao(conexao_).Lista();
}

TProximoCodigo TCadastroRotasBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TRotasDao(conexao_).MaiorCodigo(), kLarguraCodigo);
}

QString TCadastroRotasBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado.trimmed(), kLarguraCodigo);
}

TCodigoCadastro TCadastroRotasBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    // Blank is tested first because inteiro would refuse it too, with the message about whole
    // numbers.
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(u"Código não pode ficar em branco!"_s, false);
    if (!inteiro(Digitado))
        return TCodigoCadastro::Recusado(u"Codigo da rota tem que ser um número inteiro!"_s, false);
    // The padded code is what gets compared, so typing "7" finds "00007". Inclusao decides which
    // outcome is refused: a code already there when including, a missing one otherwise.
    return TCodigoCadastro::Confere(Inclusao, Codigos().contains(CodigoCompleto(Digitado)),
                                    u"Código já cadastrado!"_s, u"Código não cadastrado!"_s);
}

QString TCadastroRotasBO::ConfereNome(const QString& Nome)
{
    return Nome.trimmed().isEmpty() ? u"O nome da rota não pode ficar em branco!"_s : QString();
}

QString TCadastroRotasBO::ConfereComposicao(const QString& Composicao)
{
    return Composicao.trimmed().isEmpty() ? u"A composição da rota não pode ficar em branco!"_s : QString();
}

QString TCadastroRotasBO::ConfereLocalidades(const QString& Localidades)
{
    if (Localidades.trimmed().isEmpty())
        return u"Nº de localidades não pode ficar em branco!"_s;
    return inteiro(Localidades) ? QString() : u"Nº de localidades tem que ser um número inteiro!"_s;
}

QString TCadastroRotasBO::ConfereFrete(double Frete)
{
    return Frete < 0 ? u"Valor do frete não pode ser menor que 0 (zero)!"_s : QString();
}

QString TCadastroRotasBO::ConfereClientes(const QString& Clientes)
{
    // Unlike the number of localities, this count may stay blank; Numero then turns it into 0.
    return Clientes.trimmed().isEmpty() || inteiro(Clientes) ? QString()
                                                             : u"Nº de clientes tem que ser um número inteiro!"_s;
}

int TCadastroRotasBO::Numero(const QString& Texto)
{
    // The leading "0" makes empty text read as 0 and leaves "12" as 12, since toInt reads in base
    // ten. Text that still does not parse also gives 0.
    return (u"0"_s + Texto.trimmed()).toInt();
}

void TCadastroRotasBO::gravaIntegracao(const QString& Codigo, const QString& Acao)
{
    if (ValoresSistema().UsaIntegracao)
        PGravaMvIntegLinha(conexao_, u"ROTAS"_s, {{u"CODROTA"_s, Codigo}}, Acao, u"Rotas"_s);
}

QString TCadastroRotasBO::Inclui(TRota& Rota)
{
    conexao_->ExecutarEmTransacao([&] {
        // The code is drawn where the row is written: a station that took
        // the same code meanwhile makes this insert fail, and nothing of
        // this save stays.
        const TProximoCodigo proximo = ProximoCodigo();
        if (!proximo.Proposto())
            throw Exception(proximo.Aviso);
        // Rota is the caller's own object, so it keeps this code even when the insert then fails;
        // another call to Inclui draws a code again and replaces it.
        Rota.SetCodrota(proximo.Codigo);
        TRotasDao(conexao_).Inserir(Rota);
        gravaIntegracao(Rota.GetCodrota(), u"I"_s);
    });
    return Rota.GetCodrota();
}

void TCadastroRotasBO::Altera(const TRota& Rota)
{
    conexao_->ExecutarEmTransacao([&] {
        TRotasDao(conexao_).Alterar(Rota);
        // An alteration is journalled as an inclusion, as the receiving
        // side expects it.
        gravaIntegracao(Rota.GetCodrota(), u"I"_s);
    });
}

QString TCadastroRotasBO::UsoQueImpedeExclusao(const QString& Codigo)
{
    TConsultasRegistros consultas(conexao_);
    // Customers are asked first, and sellers only when no customer names the route, so the user is
    // told one reason at a time.
    if (consultas.RotaComClientes(Codigo))
        return u"A rota não pode ser excluída porque existem clientes utilizando a mesma."_s;
    if (consultas.RotaComVendedores(Codigo))
        return u"A rota não pode ser excluída porque existem vendedores utilizando a mesma."_s;
    return {};
}

void TCadastroRotasBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The integration row is written before the route is deleted, the reverse of Inclui and
        // Altera; a failed delete takes it back with the transaction.
        gravaIntegracao(Codigo, u"E"_s);
        TRotasDao(conexao_).Excluir(Codigo);
    });
}

int TCadastroRotasBO::ClientesDaRota(const QString& Codigo)
{
    return TConsultasRegistros(conexao_).ClientesDaRota(Codigo);
}

void TCadastroRotasBO::RecalculaClientes()
{
    // Rewrites the stored counts as one unit and adds no integration rows.
    conexao_->ExecutarEmTransacao([&] { TRotasDao(conexao_).RecalculaClientes(); });
}
