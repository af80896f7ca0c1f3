/*
 * Runs the checks an entry screen makes on dates, periods, customers, sellers, credit and CPF/CNPJ
 * numbers. Texts and codes come in by reference and are completed, padded or emptied in place,
 * while the returned bool tells the screen whether to go on. Customers and sellers are looked up
 * through functions the caller passes in, and the two customer checks share one stored name, set
 * when the row is found and emptied again on a refusal. The credit check goes from the customer's
 * own flags to the open titles and then to the validity of the registration, stopping at the first
 * refusal.
 */
#include "core/validacoes/validacoes.h"

#include "core/validacoes/consultas_titulos.h"

#include "core/datas/rotinas_data.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"

namespace validacoes_interno {

const QString& mascaraDataVazia()
{
    static const QString m = QStringLiteral("  /  /    ");
    return m;
}

// Nothing typed in a date mask: only blanks (or the mask's "_") and "/".
bool dataVazia(const QString& texto)
{
    // An empty text never enters the loop and so counts as blank, just like the bare mask; "01/  /
    // " fails at its first digit.
    for (QChar c : texto) {
        if (c != u' ' && c != u'_' && c != u'/')
            return false;
    }
    return true;
}

QDate lerData(const QString& texto)
{
    return formatoBR::lerData(texto);
}

// "DATA INICIAL" shown as "Data inicial".
QString rotuloFrase(const QString& rotulo)
{
    if (rotulo.isEmpty())
        return rotulo;
    return rotulo.left(1).toUpper() + rotulo.mid(1).toLower();
}

bool semDataDeValidade(const QDate& d)
{
    // 30 December 1899 counts as no date, like a null one. Without this test a customer carrying
    // it would look expired at any later movement date.
    return d.isNull() || d == QDate(1899, 12, 30);
}

// One value for the whole process: the next customer found replaces it, whichever screen asked.
QString nomeClienteValidado;

}  // namespace validacoes_interno

bool FCampoPreenchido(const QString& Texto, bool Habilitado, bool VerificaFoco, bool OutroTemFoco,
                      const QString& Rotulo, QWidget* Controle)
{
    if (!Habilitado)
        return true;
    if (VerificaFoco && OutroTemFoco)
        return true;
    // Only the length counts here, so a text made of blanks is taken as filled in.
    if (!Texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(Rotulo + QStringLiteral(u" não pode ficar em branco!"), Controle);
    return false;
}

bool FValorPositivo(double Valor, bool Habilitado, const QString& Rotulo, QWidget* Edit)
{
    if (!Habilitado || Valor > 0)
        return true;
    TMessageUtil::MostrarAlerta(Rotulo + QStringLiteral(u" não pode ser menor ou igual a zero!"), Edit);
    return false;
}

bool FValidaData(QString& Texto, bool Habilitado, const QString& Rotulo, bool PermiteVazio, QWidget* Edit)
{
    namespace vi = validacoes_interno;
    if (!Habilitado)
        return true;
    // The completed text stays in a local copy: Texto changes only when a date was read, or when
    // it is reset to the mask after the "inválida" message.
    const QString completo = FCompletaData(Texto);
    const QDate data = vi::lerData(completo);
    if (data.isValid()) {
        Texto = formatoBR::data(data);
        return true;
    }
    // A blank text is no valid date either, so it has to be told apart here; otherwise an optional
    // date left empty would be reported as invalid.
    if (vi::dataVazia(completo)) {
        if (PermiteVazio)
            return true;
        TMessageUtil::MostrarAlerta(Rotulo + QStringLiteral(u" não pode ficar em branco."), Edit, QStringLiteral("Alerta"));
        return false;
    }
    TMessageUtil::MostrarAlerta(Rotulo + QStringLiteral(u" inválida.  "), Edit, QStringLiteral("Alerta"));
    Texto = vi::mascaraDataVazia();
    return false;
}

bool FValidaPeriodo(QString& TextoIni, QString& TextoFim, bool HabilitadoIni, bool HabilitadoFim,
                    const QString& RotuloIni, const QString& RotuloFim, const QString& Qual, QWidget* EditIni,
                    QWidget* EditFim)
{
    namespace vi = validacoes_interno;
    if (!HabilitadoIni || !HabilitadoFim)
        return true;
    // Both sides are rewritten before either is judged, so the caller gets completed texts back
    // even when the check passes early.
    TextoIni = FCompletaData(TextoIni);
    TextoFim = FCompletaData(TextoFim);
    const QString rotuloIni = vi::rotuloFrase(RotuloIni);
    const QString rotuloFim = vi::rotuloFrase(RotuloFim);

    // A side that is no date is reported only from its own edit.
    const auto recusarLado = [&](QString& texto, const QString& rotulo, QWidget* edit) {
        if (vi::dataVazia(texto)) {
            TMessageUtil::MostrarAlerta(rotulo + QStringLiteral(u" não pode ficar em branco."), edit, QStringLiteral("Alerta"));
        } else {
            TMessageUtil::MostrarAlerta(rotulo + QStringLiteral(u" inválida."), edit, QStringLiteral("Alerta"));
            texto = vi::mascaraDataVazia();
        }
        // The constant false lets the two callers below use the refusal directly in their
        // conditional return.
        return false;
    };
    const QDate inicio = vi::lerData(TextoIni);
    if (!inicio.isValid())
        return Qual == QStringLiteral("Ini") ? recusarLado(TextoIni, rotuloIni, EditIni) : true;
    const QDate fim = vi::lerData(TextoFim);
    if (!fim.isValid())
        return Qual == QStringLiteral("Fim") ? recusarLado(TextoFim, rotuloFim, EditFim) : true;

    // Equal dates pass, so a period of one day is in order. When the order is wrong, neither text
    // is cleared; Qual decides only the message and the control.
    if (fim >= inicio)
        return true;
    if (Qual == QStringLiteral("Ini")) {
        // The first label opens the sentence and the second stands inside it, hence the different
        // letter case: "Data inicial não pode ser maior que data final."
        TMessageUtil::MostrarAlerta(rotuloIni + QStringLiteral(u" não pode ser maior que ") + RotuloFim.toLower()
                                        + QStringLiteral("."),
                                    EditIni, QStringLiteral("Alerta"));
        return false;
    }
    if (Qual == QStringLiteral("Fim")) {
        TMessageUtil::MostrarAlerta(rotuloFim + QStringLiteral(u" não pode ser menor que ") + RotuloIni.toLower()
                                        + QStringLiteral("."),
                                    EditFim, QStringLiteral("Alerta"));
        return false;
    }
    return true;
}

QString NomeClienteValidado()
{
    return validacoes_interno::nomeClienteValidado;
}

void DefinirNomeClienteValidado(const QString& Nome)
{
    validacoes_interno::nomeClienteValidado = Nome;
}

bool FValidaCliente(QString& Codigo, bool Habilitado, const TBuscaCliente& Busca, bool IgnoraBloqueado,
                    bool IgnoraInativo, QWidget* Edit)
{
    if (!Habilitado || Aparar(Codigo).isEmpty())
        return true;
    // The code is padded before the lookup, so Busca and the screen see the same form: "15"
    // becomes "00000015". It stays padded when no customer is found.
    Codigo = FStrZero(Codigo, 8);
    const std::optional<TClienteValidacao> cliente = Busca(Codigo);
    if (!cliente) {
        TMessageUtil::MostrarAlerta(QStringLiteral(u"Cliente não cadastrado!"), Edit);
        return false;
    }
    // The name is stored before the two refusals, which is why each of them has to empty it again
    // along with the code.
    DefinirNomeClienteValidado(cliente->Nome);
    // A refused customer comes back as an empty code: the screen goes on
    // without one.
    if (!IgnoraBloqueado && cliente->CliBloqueado == QStringLiteral("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente bloqueado!"), Edit);
        DefinirNomeClienteValidado(QString());
        Codigo.clear();
        return true;
    }
    // A blocked customer let through by IgnoraBloqueado still gets here, so one that is both
    // blocked and inactive can be refused as inactive.
    if (!IgnoraInativo && cliente->Ativo == QStringLiteral("N")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente inativo!"), Edit);
        DefinirNomeClienteValidado(QString());
        Codigo.clear();
        return true;
    }
    return true;
}

bool FClienteApto(QString& Codigo, const TBuscaCliente& Busca, bool VerificaBloqueado, QWidget* Edit)
{
    // Unlike FValidaCliente, this check gives an empty code no free pass: it is padded and looked
    // up like any other.
    Codigo = FStrZero(Codigo, 8);
    const std::optional<TClienteValidacao> cliente = Busca(Codigo);
    if (!cliente) {
        TMessageUtil::MostrarAlerta(QStringLiteral(u"Cliente não cadastrado!"), Edit);
        return false;
    }
    DefinirNomeClienteValidado(cliente->Nome);
    // A blocked customer is reported as blocked even if also inactive. With VerificaBloqueado off,
    // being inactive still refuses.
    QString recusa;
    if (VerificaBloqueado && cliente->CliBloqueado == QStringLiteral("S"))
        recusa = QStringLiteral("Cliente bloqueado!");
    else if (cliente->Ativo == QStringLiteral("N"))
        recusa = QStringLiteral("Cliente inativo!");
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa, Edit);
    DefinirNomeClienteValidado(QString());
    Codigo.clear();
    return false;
}

bool FValidaVendedor(QString& Codigo, bool Habilitado, const std::function<bool(const QString&)>& Existe,
                     QWidget* Edit)
{
    if (!Habilitado || Aparar(Codigo).isEmpty())
        return true;
    Codigo = FStrZero(Codigo, 4);
    if (Existe(Codigo))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral(u"Vendedor não cadastrado!"), Edit);
    // An unknown seller's code is emptied, while an unknown customer's is kept. If the screen runs
    // the check again with nothing retyped, the blank code passes.
    Codigo.clear();
    return false;
}

QList<TTituloAberto> FTitulosAbertosCliente(TCustomConnection* Conexao, const QString& CodEmpresaInicial,
                                            const QString& CodEmpresaFinal, const QString& CodCliente)
{
    return TConsultasTitulos::TitulosAbertosCliente(Conexao, CodEmpresaInicial, CodEmpresaFinal, CodCliente);
}

void PSaldoAbertoCliente(const QList<TTituloAberto>& Titulos, bool VerificaVencidos, bool& TemVencido,
                         double& Saldo, const QDate& DataMovimento, const TConverteMoeda& Converte)
{
    // Saldo is added to and TemVencido is only ever raised, so the caller must start them at 0 and
    // false. After the early return Saldo holds just the titles before the overdue one.
    for (const TTituloAberto& t : Titulos) {
        // A title due on the movement date itself is not overdue yet.
        if (VerificaVencidos && t.Dt_Vencimento < DataMovimento) {
            TemVencido = true;
            return;
        }
        // A title of 100 with 10 of discount, 40 paid and 5 returned leaves 45 open.
        const double aberto = t.ValorDocto - t.ValorDesc - t.ValorPago - t.ValorDevol;
        Saldo += Converte(aberto, t.CodMoeda, t.Dt_Vencimento);
    }
}

bool FVerificaCreditoCliente(QString& Codigo, bool Habilitado, const TClienteValidacao& Cliente,
                             const QList<TTituloAberto>& Titulos, const QString& BloqCliDebito, double Valor,
                             const QDate& DataMovimento, const TConverteMoeda& Converte, QWidget* Edit)
{
    if (!Habilitado || Aparar(Codigo).isEmpty())
        return true;
    if (Cliente.CliBloqueado == QStringLiteral("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral(u"Este cliente está bloqueado!"), Edit);
        Codigo.clear();
        return false;
    }
    if (Cliente.Ativo == QStringLiteral("N")) {
        TMessageUtil::MostrarAlerta(QStringLiteral(u"Este cliente está desativado!"), Edit);
        Codigo.clear();
        return false;
    }
    if (Cliente.LimiteCredito > 0) {
        bool vencido = false;
        double saldo = 0;
        PSaldoAbertoCliente(Titulos, false, vencido, saldo, DataMovimento, Converte);
        // Reaching the limit exactly is allowed: with a limit of 1000 and 700 open, a sale of 300
        // passes and one of 301 is refused. The code is kept, since the message leaves the sale
        // open to a release password.
        if (Cliente.LimiteCredito < saldo + Valor) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral(u"Atenção!\rO saldo deste cliente irá ultrapassar o limite de crédito do mesmo.\r"
                               u"Esta venda será autorizada somente através da senha de liberação!"),
                Edit);
            return false;
        }
    }
    if (BloqCliDebito == QStringLiteral("S")) {
        // This second scan is only after the overdue flag; its total is thrown away. It runs even
        // for a customer without a credit limit.
        bool vencido = false;
        double saldo = 0;
        PSaldoAbertoCliente(Titulos, true, vencido, saldo, DataMovimento, Converte);
        if (vencido) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral(u"Atenção: Este cliente possui título(s) em débito(s). Crédito bloqueado."), Edit);
            return false;
        }
    }
    // The registration still holds on its last day; it is refused from the day after.
    if (!validacoes_interno::semDataDeValidade(Cliente.Dt_ValCad) && Cliente.Dt_ValCad < DataMovimento) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral(u"Atenção: A data de validade do cadastro deste cliente acabou.\r"
                           u"Para que o mesmo possa ter crédito é necessário renovar o cadastro!"),
            Edit);
        return false;
    }
    return true;
}

QString FDigitoModulo11(const QString& Digitos)
{
    const QString digitos = Aparar(Digitos);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9')
            return QString();
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // "123" gives 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. Remainders 0 and 1 would give 11 and
    // 10, which are not single digits, so both become 0.
    const int r = soma % 11;
    return QString::number(r < 2 ? 0 : 11 - r);
}

bool FValidaCPFCNPJ(const QString& Documento, const QString& TipoPessoa)
{
    // The empty test must come first because Documento[0] needs a character. Repeated digits have
    // to be refused by hand, since "11111111111" satisfies both CPF digits: the sums 54 and 65
    // each leave 10, which gives 1.
    if (Documento.isEmpty() || Documento.count(Documento[0]) == Documento.size())
        return false;
    const QString digitos = FSomenteNumeros(Documento);
    if (TipoPessoa != QStringLiteral("J")) {
        if (digitos.size() != 11 || Documento != digitos)
            return false;
        // The weights fall from quantos + 1 to 2. For "12345678909" the first nine digits sum to
        // 210, remainder 1, digit 0; the first ten sum to 255, remainder 2, digit 9.
        const auto digito = [&digitos](int quantos) {
            int soma = 0;
            for (int i = 0; i < quantos; ++i)
                soma += (digitos[i].unicode() - u'0') * (quantos + 1 - i);
            const int r = soma % 11;
            return r < 2 ? 0 : 11 - r;
        };
        return digito(9) == digitos[9].unicode() - u'0' && digito(10) == digitos[10].unicode() - u'0';
    }
    if (digitos.size() != 14)
        return false;
    // The check digits are computed on the typed text, not on the extracted digits, so punctuation
    // inside the number fails while blanks around it do not. For "11222333000181" the sums are 102
    // and 120, remainders 3 and 10, digits 8 and 1.
    const QString texto = Aparar(Documento);
    const QString primeiro = FDigitoModulo11(texto.left(12));
    const QString segundo = FDigitoModulo11(texto.left(13));
    if (primeiro.isEmpty() || segundo.isEmpty())
        return false;
    return texto.right(2) == primeiro + segundo;
}
