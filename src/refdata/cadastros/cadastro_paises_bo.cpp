/*
 * Lists, checks and saves countries through TPaisesDao, each write in a transaction of its own.
 * The writes don't call the checks, so ConfereCodigo and DescricaoValida come first.
 */
#include "refdata/cadastros/cadastro_paises_bo.h"

#include "core/db/custom_connection.h"
#include "refdata/localidades/paises_dao.h"

TCadastroPaisesBO::TCadastroPaisesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColPaises> TCadastroPaisesBO::Lista()
{
    return paises::TPaisesDao(conexao_).Lista();
}

QString TCadastroPaisesBO::CodigoCompleto(const QString& Digitado)
{
    return Digitado.trimmed().rightJustified(4, QLatin1Char('0'));
}

TCodigoCadastro TCadastroPaisesBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    // Tested before completing, because a blank would turn into "0000" and be searched as a real
    // code.
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("Código não pode ficar em branco!"), false);
    const QString codigo = CodigoCompleto(Digitado);
    const auto todos = Lista();
    bool existe = false;
    // Compares completed codes, so "76" matches a stored "0076", and stops at the first match.
    for (int i = 0; i < todos->Count() && !existe; ++i)
        existe = todos->GetItem(i)->GetCodpais() == codigo;
    return TCodigoCadastro::Confere(Inclusao, existe, QStringLiteral("Código já cadastrado!"),
                                    QStringLiteral("Código não cadastrado!"));
}

bool TCadastroPaisesBO::DescricaoValida(const QString& Descricao)
{
    return !Descricao.trimmed().isEmpty();
}

// The code is passed on as received; the caller completes it with CodigoCompleto first, or
// ConfereCodigo won't find it later.
void TCadastroPaisesBO::Inclui(const QString& CodPais, const QString& NomePais)
{
    conexao_->ExecutarEmTransacao([&] { paises::TPaisesDao(conexao_).Inclui(CodPais, NomePais); });
}

void TCadastroPaisesBO::Altera(const QString& CodPais, const QString& NomePais)
{
    conexao_->ExecutarEmTransacao([&] { paises::TPaisesDao(conexao_).Altera(CodPais, NomePais); });
}

void TCadastroPaisesBO::Exclui(const QString& CodPais)
{
    conexao_->ExecutarEmTransacao([&] { paises::TPaisesDao(conexao_).Exclui(CodPais); });
}
