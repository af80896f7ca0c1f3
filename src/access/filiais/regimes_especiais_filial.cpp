/*
 * Keeps one branch's special tax regimes in memory while they are edited and applies the rules of
 * a typed regime. The caller loads the rows, marks the one being altered and hands the editor's
 * content to the confirmation, which checks the period and then overwrites that row or appends a
 * new one. A row's Status means that it is being altered; it has to be set before confirming,
 * because the overlap check skips marked rows.
 */
#include "access/filiais/regimes_especiais_filial.h"

namespace {

QString textoDataRegime(const QDate& Data)
{
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString TRegimesEspeciaisFilial::TextoTipo(int CodTipo)
{
    return CodTipo != 0 ? QStringLiteral("1 - Estorno de Crédito") : QStringLiteral("0 - Outros");
}

void TRegimesEspeciaisFilial::PCarregaRegimesEspeciais(const QString& CodEmpresa,
                                                       const QList<TRegimeEspecialFilial>& Regimes)
{
    // A code made of blanks counts as empty too; the list and the code already held then stay as
    // they were.
    if (CodEmpresa.trimmed().isEmpty())
        return;
    codEmpresa_ = CodEmpresa;
    lista_ = Regimes;
    PLimpaRegimeEspecial();
}

void TRegimesEspeciaisFilial::PLimpaLista()
{
    lista_.clear();
    codEmpresa_.clear();
}

void TRegimesEspeciaisFilial::PLimpaRegimeEspecial()
{
    for (TRegimeEspecialFilial& r : lista_)
        r.Status = false;
}

void TRegimesEspeciaisFilial::MarcaEmAlteracao(int Linha)
{
    if (Linha >= 0 && Linha < lista_.size())
        lista_[Linha].Status = true;
}

QString TRegimesEspeciaisFilial::FValidaCampo(const QString& Controle, const TEditor& Editor)
{
    // A test applies just to the control it names, so an unknown control name falls through to the
    // empty, passing result.
    if (Controle == QLatin1String("edtNumRegimeEspecial") && Editor.Numero.isEmpty())
        return QStringLiteral("O código do regime especial não pode ficar em branco.");
    if (Controle == QLatin1String("edtDescricaoRegEspecial") && Editor.Descricao.isEmpty())
        return QStringLiteral("A descrição do regime especial não pode ficar em branco.");
    if (Controle == QLatin1String("cmbTipoRegime") && Editor.Tipo < 0)
        return QStringLiteral("O tipo do regime especial não pode ficar em branco.");
    return {};
}

TChecagemFilial TRegimesEspeciaisFilial::PConfirmaRegimeEspecial(const TEditor& Editor, int IndiceEmAlteracao)
{
    const QDate& ini = Editor.DataIni;
    const QDate& fim = Editor.DataFim;
    // A credit reversal may not start or end within another one's period.
    const int tipo = Editor.Tipo == 1 ? 1 : 0;
    if (tipo == 1) {
        for (const TRegimeEspecialFilial& r : lista_) {
            // The marked row is the one in the editor: without this skip its old period would
            // clash with its own new one.
            if (r.CodTipo != tipo || r.Status)
                continue;
            // Both ends count as inside. Against a stored 01/01 to 31/03, a new period from 31/03
            // to 30/04 is refused, while one from 01/04 to 30/04 passes.
            const bool dentro = (ini >= r.DataIni && ini <= r.DataFim) || (fim >= r.DataIni && fim <= r.DataFim);
            if (!dentro)
                continue;
            const QChar aspas = QLatin1Char('"');
            return TChecagemFilial::FalhaInformada(
                QStringLiteral("Não será permitido inserir um regime com o tipo ") + aspas + TextoTipo(tipo) + aspas +
                QStringLiteral(", entre o período ") + aspas + textoDataRegime(r.DataIni) + aspas +
                QStringLiteral(" e ") + aspas + textoDataRegime(r.DataFim) + aspas +
                QStringLiteral(" pois já existe um registro vinculado a esta filial.") + QStringLiteral("\r\r") +
                QStringLiteral("Selecione outro tipo de regime especial, informe outro ") +
                QStringLiteral("período ou altere o registro correspondente."));
        }
    }

    // The row altered, or a new one.
    TRegimeEspecialFilial* linha = nullptr;
    TRegimeEspecialFilial nova;
    if (IndiceEmAlteracao != 0) {
        // linha points into lista_, so nothing may be added or removed until the fields below are
        // written.
        for (TRegimeEspecialFilial& r : lista_)
            if (r.Index == IndiceEmAlteracao)
                linha = &r;
        if (!linha)
            return TChecagemFilial::FalhaInformada(QStringLiteral("Não foi possível localizar o regime especial."));
    } else {
        // Until the save gives it its ID, a new regime is told apart by a
        // number no stored regime has.
        nova.Index = --proximoIndiceNovo_;
        // The counter starts at 0 and is lowered first, giving -1, -2 and so on; 0 stays free
        // because in IndiceEmAlteracao it means a new row.
        linha = &nova;
    }

    linha->Numero = Editor.Numero;
    linha->CodTipo = tipo;
    linha->Descricao = Editor.Descricao;
    linha->Status = false;
    linha->DataIni = ini;
    linha->DataFim = fim;
    linha->EmbasamentoFiscal = Editor.EmbasamentoFiscal.trimmed();
    linha->CodEmpresa = codEmpresa_;
    if (linha == &nova)
        lista_ << nova;
    // The marks are dropped after a success alone; a refusal returns earlier and keeps the row
    // marked for another try.
    PLimpaRegimeEspecial();
    return {};
}

QString TRegimesEspeciaisFilial::PerguntaExclusao(int Linha) const
{
    const TRegimeEspecialFilial& r = lista_.at(Linha);
    return QStringLiteral("Confirma a exclusão do regime especial ") + QLatin1Char('"') + QLatin1Char(' ') + r.Numero +
           QStringLiteral(" - ") + r.Descricao + QLatin1Char('"') + QStringLiteral(" do tipo ") + TextoTipo(r.CodTipo) +
           QLatin1Char('?');
}

void TRegimesEspeciaisFilial::Exclui(int Linha)
{
    lista_.removeAt(Linha);
}
