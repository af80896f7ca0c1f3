/*
 * Checks and saves cities through TCidadesDao and TEstadosDao, made for each call on the same
 * connection, so what runs inside one transaction block shares that transaction. The Confere
 * methods only return a verdict for the screen. Grava and Exclui repeat none of them: the caller
 * runs the checks and Duplicada before saving, and UsadaNoCep and RegistrosComCidade before
 * deleting.
 */
#include "refdata/cadastros/cadastro_cidades_bo.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_sistema.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <algorithm>

TCadastroCidadesBO::TCadastroCidadesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColCidades> TCadastroCidadesBO::Lista(bool PorNome)
{
    return TCidadesDao(conexao_).Lista(PorNome ? QStringLiteral("CIDADE, CODCIDADE") : QStringLiteral("CODCIDADE"));
}

std::unique_ptr<TColCidades> TCadastroCidadesBO::ListaAlfabetica()
{
    return TCidadesDao(conexao_).Lista(QStringLiteral("CIDADE"));
}

QString TCadastroCidadesBO::ProximoCodigo()
{
    return TCidadesDao(conexao_).ProximoCodigo();
}

// "42" becomes "00042". Longer codes are not cut, and a blank becomes "00000", so blanks must be
// caught before calling this.
QString TCadastroCidadesBO::CodigoCompleto(const QString& Digitado)
{
    return Digitado.trimmed().rightJustified(5, QLatin1Char('0'));
}

// An inclusion accepts any code that isn't blank without looking it up. Other operations search
// for the completed code, so "42" finds "00042".
TCodigoCadastro TCadastroCidadesBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("O código da cidade não pode ficar em branco."), false);
    if (Inclusao)
        return TCodigoCadastro::Aceita();
    const bool existe = TCidadesDao(conexao_).Busca(CodigoCompleto(Digitado)) != nullptr;
    // Inclusao can only be false here, so the text for a code already taken is left empty.
    return TCodigoCadastro::Confere(false, existe, QString(), QStringLiteral("Código não cadastrado."));
}

// The last argument of Recusado says whether the field is cleared: a blank state leaves it alone,
// an unknown one clears it.
TCodigoCadastro TCadastroCidadesBO::ConfereEstado(const QString& Uf)
{
    if (Uf.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("O campo estado não pode ficar em branco."), false);
    if (!TEstadosDao(conexao_).Busca(Uf.trimmed()))
        return TCodigoCadastro::Recusado(QStringLiteral("Estado não cadastrado."), true);
    return TCodigoCadastro::Aceita();
}

TCodigoCadastro TCadastroCidadesBO::ConfereCodMunicipio(const QString& Codigo, const QString& Uf)
{
    // Comes first so that a city abroad passes with a blank or non-numeric code. The comparison is
    // case-sensitive.
    if (Uf.trimmed() == QLatin1String("EX"))
        return TCodigoCadastro::Aceita();
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("O código do município não pode ficar em branco."), true);
    // The range accepts only 0 to 9, where QChar::isDigit would also take digits of other scripts.
    // An empty text would pass all_of, hence the blank test above.
    if (!std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return TCodigoCadastro::Recusado(QStringLiteral("O código do município deve ser somente números."), true);
    return TCodigoCadastro::Aceita();
}

TCodigoCadastro TCadastroCidadesBO::ConfereAliquota(double Valor, const QString& Nome)
{
    if (Valor < 0)
        return TCodigoCadastro::Recusado(QStringLiteral("A ") + Nome + QStringLiteral(" não pode ser negativa."), false);
    if (Valor > 100)
        return TCodigoCadastro::Recusado(QStringLiteral("A ") + Nome + QStringLiteral(" não pode ser superior a 100%."),
                                         false);
    return TCodigoCadastro::Aceita();
}

// Codes are compared exactly, so Codigo must come completed to five digits. When altering "00042"
// to a new name, finding "00042" itself or nothing is fine; finding "00017" is a duplicate.
bool TCadastroCidadesBO::Duplicada(const QString& Codigo, const QString& Nome, const QString& Uf, bool Inclusao)
{
    TCidadesDao dao(conexao_);
    if (!Inclusao) {
        const auto anterior = dao.Busca(Codigo);
        if (anterior && anterior->GetCidade() == Nome && anterior->GetEstado() == Uf)
            return false;
    }
    const QString outra = dao.FCodigoCidade(Inclusao ? Nome.trimmed() : Nome, Uf.trimmed());
    return !outra.isEmpty() && outra != Codigo;
}

// Copies the city's stored row into the integration journal, or does nothing when integration is
// off. The row must exist at the time of the call: after Inclui, but before Exclui.
void TCadastroCidadesBO::gravaIntegracao(const QString& Codigo, const QString& Acao)
{
    if (!ValoresSistema().UsaIntegracao)
        return;
    TSQLQuery origem(conexao_);
    origem.setObjectName(QStringLiteral("TbCidades"));
    TCidadesDao::AbreCidade(origem, Codigo);
    PGravaMvIntegTable(QStringLiteral("Cidades"), Codigo, Acao, conexao_, origem);
}

void TCadastroCidadesBO::Grava(const TCidades& Cidade, bool Inclusao, const std::function<void()>& AntesDeRenomearCep)
{
    conexao_->ExecutarEmTransacao([&] {
        TCidadesDao dao(conexao_);
        if (Inclusao) {
            dao.Inclui(Cidade);
            gravaIntegracao(Cidade.GetCodcidade(), QStringLiteral("I"));
            return;
        }
        // The old name has to be read before Altera overwrites it, because the postal codes are
        // found by that name.
        const auto anterior = dao.Busca(Cidade.GetCodcidade());
        if (anterior && dao.CepComCidade(anterior->GetCidade(), Cidade.GetEstado())) {
            // Runs inside the open transaction, so a slow callback keeps it open. It must hold a
            // function: calling an empty std::function throws.
            AntesDeRenomearCep();
            dao.RenomeiaNoCep(Cidade.GetEstado(), anterior->GetCidade(), Cidade.GetCidade());
        }
        dao.Altera(Cidade);
        gravaIntegracao(Cidade.GetCodcidade(), QStringLiteral("A"));
    });
}

bool TCadastroCidadesBO::UsadaNoCep(const QString& Nome, const QString& Uf)
{
    return TCidadesDao(conexao_).CepComCidade(Nome, Uf);
}

QStringList TCadastroCidadesBO::RegistrosComCidade(const QString& Codigo)
{
    return TCidadesDao(conexao_).RegistrosComCidade(Codigo);
}

void TCadastroCidadesBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal reads the row that the next line deletes, so this order can't be swapped.
        gravaIntegracao(Codigo, QStringLiteral("E"));
        TCidadesDao(conexao_).Exclui(Codigo);
    });
}
