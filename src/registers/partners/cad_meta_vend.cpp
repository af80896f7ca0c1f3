/*
 * Runs the grid of one seller's monthly goals. linhas_ is the working copy: PCarregaMetas fills it
 * from the database, edits change it in memory, and the whole list is handed to the view after a
 * change. OK validates every row and replaces the seller's stored goals in one transaction, while
 * deletion goes to the database at once for the marked rows. FormCreate must run first, because
 * saving and deletion use the seller it keeps in codVendedor_. The marks also decide which of BtOk
 * and BtExc is enabled.
 */
#include "registers/partners/cad_meta_vend.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "registers/partners/class_cad_meta_vend.h"
#include "registers/partners/class_cad_meta_vend_dao.h"
#include "registers/partners/visao_cad_meta_vend.h"

#include <QLocale>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text of a value as the user types it (digits and a decimal comma);
// 0 when it is not a number.
double numeroMetaVend(const QString& Texto)
{
    QString t = Texto.trimmed();
    // Dots are taken as thousands separators and dropped before the comma becomes the decimal
    // point: "1.234,56" gives 1234.56, and "12.5" gives 125.
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// Amounts are compared as whole cents, which keeps binary fractions out of the tests; 0.004 gives
// 0 and counts as zero.
qint64 centavosMetaVend(double Valor)
{
    return qRound64(Valor * 100);
}

QString formataMetaVend(double Valor, bool Milhar)
{
    // The locale is fixed, so the text does not follow the machine's settings: 1234.5 gives
    // "1.234,50" with Milhar and "1234,50" without.
    QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    if (!Milhar)
        brasil.setNumberOptions(QLocale::OmitGroupSeparator);
    return brasil.toString(Valor, 'f', 2);
}

}  // namespace

TMotorCadMetaVend::TMotorCadMetaVend(IVisaoCadMetaVend& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

void TMotorCadMetaVend::FormCreate(const QString& CodVendedor, const QString& Nome)
{
    codVendedor_ = CodVendedor;
    visao_.DefinirTexto(u"edtCodVendedor"_s, CodVendedor);
    visao_.DefinirTexto(u"edtNomeVendedor"_s, Nome);
    visao_.Habilitar(u"edtCodVendedor"_s, false);
    visao_.Habilitar(u"edtNomeVendedor"_s, false);
    visao_.DefinirTexto(u"cbBaseMeta"_s, u"N"_s);
    // BtIncClick uses the base edit only while it is enabled, so the edit has to start disabled to
    // match the unticked box.
    visao_.Habilitar(u"edtBaseMeta"_s, false);
    visao_.DefinirTexto(u"edtBaseMeta"_s, QString());
    PCarregaMetas(CodVendedor);
    visao_.Habilitar(u"BtExc"_s, false);
    visao_.Habilitar(u"BtOk"_s, true);
}

void TMotorCadMetaVend::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
    visao_.Focar(u"dbgMetaVendedor"_s);
}

// Replaces the list, so rows not saved and marks are lost. The seller given is only read from
// here; codVendedor_ stays as FormCreate left it.
void TMotorCadMetaVend::PCarregaMetas(const QString& CodVendedor)
{
    linhas_.clear();
    for (const TClassCadMetaVend& m : TClassCadMetaVendDao(conexao_).MetasDoVendedor(CodVendedor)) {
        TLinhaMetaVend l;
        l.MesAno = m.GetMesAno();
        l.Meta = m.GetMeta();
        l.Base = m.GetBase();
        linhas_ << l;
    }
    visao_.DefinirLinhas(linhas_);
}

void TMotorCadMetaVend::PAtualizaGrid()
{
    PCarregaMetas(codVendedor_);
    // Freshly loaded rows are unmarked, so there is nothing to delete.
    visao_.Habilitar(u"BtExc"_s, false);
}

void TMotorCadMetaVend::BtIncClick()
{
    TLinhaMetaVend l;
    const QString base = visao_.Texto(u"edtBaseMeta"_s).trimmed();
    // With the box ticked and 70 in the edit the new row starts at 70; with the edit disabled or
    // blank it starts at 100. Month and goal stay empty, so FValidaDados refuses the row until
    // both are filled.
    l.Base = visao_.Habilitado(u"edtBaseMeta"_s) && !base.isEmpty() ? numeroMetaVend(base) : 100;
    linhas_ << l;
    visao_.DefinirLinhas(linhas_);
    visao_.DefinirCelula(int(linhas_.size()) - 1, ColMesAno);
}

// Ticking proposes 70 and unticking empties the edit. Only rows included afterwards are affected;
// those already in the grid keep their base.
void TMotorCadMetaVend::cbBaseMetaClick()
{
    const bool marcada = visao_.Texto(u"cbBaseMeta"_s) == u"S"_s;
    visao_.Habilitar(u"edtBaseMeta"_s, marcada);
    visao_.DefinirTexto(u"edtBaseMeta"_s, marcada ? u"70"_s : QString());
}

void TMotorCadMetaVend::DefinirTexto(int Linha, int Coluna, const QString& Texto)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    TLinhaMetaVend& l = linhas_[Linha];
    if (Coluna == ColMesAno) {
        // "MM/AAAA": every position a digit but the bar.
        bool completo = Texto.size() == 7 && Texto.at(2) == u'/';
        for (int i = 0; completo && i < Texto.size(); ++i)
            if (i != 2 && !Texto.at(i).isDigit())
                completo = false;
        // A wrong shape such as "1/2024" empties the cell, while "13/2024" has the right shape and
        // is kept after the warning, for FValidaDados to stop at OK.
        if (!completo) {
            TMessageUtil::MostrarAlerta(u"Campo incompleto! Informe o mês e o ano no formato MM/AAAA."_s);
            l.MesAno.clear();
        } else {
            const int mes = Texto.left(2).toInt();
            if (mes < 1 || mes > 12)
                TMessageUtil::MostrarAlerta(u"O mês informado não é válido!"_s);
            l.MesAno = Texto;
        }
    } else if (Coluna == ColMeta || Coluna == ColBase) {
        const double v = numeroMetaVend(Texto);
        const double maximo = Coluna == ColMeta ? kMaximoMeta : kMaximoBase;
        double& campo = Coluna == ColMeta ? l.Meta : l.Base;
        // The limit itself is allowed: for the base, 100,00 is 10000 cents and passes, 100,01 is
        // 10001 and is refused. A refusal stores 0 instead of the former value, so OK stays
        // blocked until a new one is typed.
        if (centavosMetaVend(v) > centavosMetaVend(maximo)) {
            TMessageUtil::MostrarAlerta(u"Valor superior ao permitido!"_s);
            campo = 0;
        } else {
            campo = v;
        }
    }
    // Sent even after a refusal, so the grid shows what was kept and not what was typed.
    visao_.DefinirLinhas(linhas_);
}

QString TMotorCadMetaVend::TextoCelula(int Linha, int Coluna) const
{
    if (Linha < 0 || Linha >= linhas_.size())
        return {};
    const TLinhaMetaVend& l = linhas_[Linha];
    switch (Coluna) {
    case ColMarcador:
        return l.Marcador;
    case ColMesAno:
        return l.MesAno;
    case ColMeta:
        return formataMetaVend(l.Meta, true);
    case ColBase:
        return formataMetaVend(l.Base, false);
    default:
        return {};
    }
}

QString TMotorCadMetaVend::TextoEdicao(int Linha, int Coluna) const
{
    // The editor starts without thousands separators: a goal shown as "1.234,50" is edited as
    // "1234,50".
    if (Coluna == ColMeta || Coluna == ColBase)
        return TextoCelula(Linha, Coluna).remove(u'.');
    return TextoCelula(Linha, Coluna);
}

// Saving and deleting exclude each other: one marked row disables OK until the marks are removed
// or the marked rows deleted.
void TMotorCadMetaVend::botoesPelaMarca()
{
    const bool marcado = FExisteMarcado();
    visao_.Habilitar(u"BtExc"_s, marcado);
    visao_.Habilitar(u"BtOk"_s, !marcado);
}

void TMotorCadMetaVend::PInverteMarcador(int Linha)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    TLinhaMetaVend& l = linhas_[Linha];
    // An empty marker counts as unmarked, so it turns into "S".
    l.Marcador = l.Marcada() ? u"N"_s : u"S"_s;
    visao_.DefinirLinhas(linhas_);
    visao_.DefinirCelula(Linha, ColMesAno);
    botoesPelaMarca();
}

bool TMotorCadMetaVend::FExisteMarcado() const
{
    for (const TLinhaMetaVend& l : linhas_)
        if (l.Marcada())
            return true;
    return false;
}

void TMotorCadMetaVend::TeclaDelete(int Linha)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    // The mark comes before BtExcClick because deletion works by marks; rows marked earlier go
    // along with this one. If the user declines, the mark stays.
    linhas_[Linha].Marcador = u"S"_s;
    visao_.DefinirLinhas(linhas_);
    botoesPelaMarca();
    BtExcClick();
}

bool TMotorCadMetaVend::FValidaDados()
{
    // This pass covers the whole grid before the month test starts, so a missing field in any row
    // is reported ahead of a bad month in an earlier one.
    for (const TLinhaMetaVend& l : linhas_)
        if (l.MesAno.trimmed().isEmpty() || centavosMetaVend(l.Meta) == 0 || centavosMetaVend(l.Base) == 0) {
            TMessageUtil::MostrarAlerta(
                u"O campo Mes/Ano é obrigatório e os campos Meta e Base\rdevem ser maior que 0!"_s);
            return false;
        }
    // A month refused while typed stays on screen to be mended; it is not
    // stored.
    for (const TLinhaMetaVend& l : linhas_) {
        const int mes = l.MesAno.left(2).toInt();
        if (mes < 1 || mes > 12) {
            TMessageUtil::MostrarAlerta(u"O mês informado não é válido!"_s);
            return false;
        }
    }
    return true;
}

// Must run inside the transaction of BtOkClick: the stored goals are removed before the rows are
// inserted, and a failed insertion would otherwise leave the seller without them.
void TMotorCadMetaVend::FGravaMetas()
{
    TClassCadMetaVend vendedor;
    vendedor.SetCodVendedor(codVendedor_);
    TClassCadMetaVendDao(conexao_).Executar(vendedor, u"D"_s);
    for (const TLinhaMetaVend& l : linhas_) {
        TClassCadMetaVend m;
        m.SetCodVendedor(codVendedor_);
        m.SetMesAno(l.MesAno);
        m.SetMeta(l.Meta);
        m.SetBase(l.Base);
        TClassCadMetaVendDao(conexao_).Executar(m, u"I"_s);
    }
}

void TMotorCadMetaVend::BtOkClick()
{
    if (!FValidaDados())
        return;
    try {
        conexao_->ExecutarEmTransacao([this] { FGravaMetas(); });
    } catch (const std::exception& e) {
        // Nothing was written: the grid keeps what was typed for another try.
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao gravar os dados!"_s + MensagemDe(e) +
                                    u"\rEntre em contato com o suporte."_s);
        return;
    }
    TMessageUtil::MostrarInformacao(u"Dados gravados com sucesso!"_s);
    PAtualizaGrid();
}

void TMotorCadMetaVend::FExcluiMarcados()
{
    TClassCadMetaVendDao dao(conexao_);
    for (const TLinhaMetaVend& l : linhas_) {
        // A row included in the grid but never saved has nothing to delete here. linhas_ is left
        // alone, so after a rollback the marked rows are still on screen.
        if (!l.Marcada() || !dao.Existe(codVendedor_, l.MesAno))
            continue;
        TClassCadMetaVend m;
        m.SetCodVendedor(codVendedor_);
        m.SetMesAno(l.MesAno);
        dao.ExcluirMesAno(m);
    }
}

void TMotorCadMetaVend::BtExcClick()
{
    if (!TMessageUtil::Perguntar(u"Deseja realmente excluir esses registros ?"_s))
        return;
    try {
        conexao_->ExecutarEmTransacao([this] { FExcluiMarcados(); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao excluir os dados!"_s + MensagemDe(e) +
                                    u"\rEntre em contato com o suporte."_s);
        return;
    }
    // The marked rows leave the grid once the database let them go.
    linhas_.removeIf([](const TLinhaMetaVend& l) { return l.Marcada(); });
    // The list is not read again, so values typed in the other rows and not yet saved survive the
    // deletion.
    visao_.DefinirLinhas(linhas_);
    TMessageUtil::MostrarInformacao(u"Alterações salvas com sucesso!"_s);
    // No marked row is left, so the buttons go back to their unmarked state.
    visao_.Habilitar(u"BtOk"_s, true);
    visao_.Habilitar(u"BtExc"_s, false);
}

void TMotorCadMetaVend::BtSairClick()
{
    visao_.Fechar();
}
