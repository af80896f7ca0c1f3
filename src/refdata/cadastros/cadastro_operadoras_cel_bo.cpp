/*
 * Lists, checks and saves mobile operators through TOperadorasCelDao, with each write in its own
 * transaction. The writes check nothing themselves: the caller uses ConfereCodigo, NomeValido and
 * ExtensaoValida before Grava, and UsadaEmClientes before Exclui.
 */
#include "refdata/cadastros/cadastro_operadoras_cel_bo.h"

#include "core/db/custom_connection.h"
#include "refdata/cadastros/operadoras_cel_dao.h"

TCadastroOperadorasCelBO::TCadastroOperadorasCelBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColOperadorascel> TCadastroOperadorasCelBO::Lista()
{
    return TOperadorasCelDao(conexao_).Lista();
}

// Looks only at the last item, so the list must be in code order, as Lista gives it. A last code
// of "007" is read as 7 and proposes "008"; gaps lower down are not filled.
QString TCadastroOperadorasCelBO::ProximoCodigo(const TColOperadorascel* Operadoras)
{
    if (!Operadoras || Operadoras->Count() == 0)
        return QStringLiteral("001");
    const int ultimo = Operadoras->GetItem(Operadoras->Count() - 1)->GetCodopcel().trimmed().toInt();
    return CodigoCompleto(QString::number(ultimo + 1));
}

QString TCadastroOperadorasCelBO::CodigoCompleto(const QString& Digitado)
{
    return Digitado.trimmed().rightJustified(3, QLatin1Char('0'));
}

// The form of the code is judged first, so a blank or non-numeric one never costs a read of the
// table. The completed code is what gets compared: typing "7" finds "007". An inclusion wants it
// absent, other operations want it present.
TCodigoCadastro TCadastroOperadorasCelBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma = TCodigoCadastro::ConfereNumero(
        Digitado, codigo, QStringLiteral("O campo do Código não pode ficar em branco !"), QStringLiteral("Código inválido !"));
    if (!forma.Aceito())
        return forma;
    const auto todas = Lista();
    bool existe = false;
    for (int i = 0; i < todas->Count() && !existe; ++i)
        existe = todas->GetItem(i)->GetCodopcel() == codigo;
    return TCodigoCadastro::Confere(Inclusao, existe, QStringLiteral("Código já Cadastrado !"),
                                    QStringLiteral("Código não cadastrado !"));
}

bool TCadastroOperadorasCelBO::NomeValido(const QString& Nome)
{
    return !Nome.isEmpty();
}

bool TCadastroOperadorasCelBO::ExtensaoValida(const QString& Extensao)
{
    return !Extensao.trimmed().isEmpty();
}

void TCadastroOperadorasCelBO::Grava(const TOperadorascel& Operadora, bool Inclusao)
{
    conexao_->ExecutarEmTransacao([&] {
        TOperadorasCelDao dao(conexao_);
        if (Inclusao)
            dao.Inclui(Operadora);
        else
            dao.Altera(Operadora);
    });
}

bool TCadastroOperadorasCelBO::UsadaEmClientes(const QString& CodOpCel)
{
    return TOperadorasCelDao(conexao_).UsadaEmClientes(CodOpCel);
}

void TCadastroOperadorasCelBO::Exclui(const QString& CodOpCel)
{
    conexao_->ExecutarEmTransacao([&] { TOperadorasCelDao(conexao_).Exclui(CodOpCel); });
}
