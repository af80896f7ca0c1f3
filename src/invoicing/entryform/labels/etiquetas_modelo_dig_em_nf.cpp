// The custom label models of the volume-label window: the model chosen by
// its code, the grid's columns taken from the model's stored SELECT, the
// invoices it reads, and the hand-over of the grid to the label printer.
#include "invoicing/entryform/labels/consulta_modelo_etiqueta.h"
#include "invoicing/entryform/labels/consultas_etiquetas_dig_em_nf.h"
#include "invoicing/entryform/labels/etiquetas_volume_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <QDateTime>

namespace {

// Header of the extra last column of the custom layout. colunaEtiquetas() recognizes the column by
// this same text, written out again there, so the two must change together.
const QString kColunaNumEtq = QStringLiteral("Nº ETQ.");

// Gives the grid header for a field name, ignoring case; unknown names are shown as they are.
// PImprimeEtiquetasModelo finds the columns again by these headers, so the grid and the printing
// must both go through this function.
QString cabecalhoCampoEtq(const QString& Campo)
{
    const QString c = Campo.toUpper();
    if (c == QLatin1String("NUMNF"))
        return QStringLiteral("NÚMERO NF");
    if (c == QLatin1String("SERIE"))
        return QStringLiteral("SÉRIE");
    if (c == QLatin1String("DT_EMISSAO"))
        return QStringLiteral("DT. EMISSÃO");
    if (c == QLatin1String("QTDVOLUMES"))
        return QStringLiteral("VOLUMES");
    return Campo;
}

// The statement's field indexes in the grid's order: with a NUMNF field,
// CODEMPRESA, NUMNF, SERIE, DT_EMISSAO and QTDVOLUMES first (those
// present), then the others in their own order.
QList<int> ordemCamposEtq(const TConsultaModeloEtiqueta::TResultado& R)
{
    // A statement with SERIE, PESO, NUMNF gives 2, 0, 1: NUMNF and SERIE are moved to the front
    // and PESO follows. Without NUMNF the result is simply 0, 1, 2 and so on.
    QList<int> ordem;
    if (R.IndiceCampo(QStringLiteral("NUMNF")) >= 0)
        for (const char* fixo : {"CODEMPRESA", "NUMNF", "SERIE", "DT_EMISSAO", "QTDVOLUMES"}) {
            const int i = R.IndiceCampo(QLatin1String(fixo));
            if (i >= 0)
                ordem << i;
        }
    // Skips the indexes already placed, so each field appears exactly once.
    for (int i = 0; i < static_cast<int>(R.Campos.size()); ++i)
        if (!ordem.contains(i))
            ordem << i;
    return ordem;
}

// Formats one value by its column type. A null date skips the date format and goes to comoTexto
// with the other types.
QString textoCampoEtq(const db::Coluna& Campo, const QVariant& Valor)
{
    if (Campo.tipo == db::TipoCampo::Numerico)
        return formatoBR::numero(db::comoReal(Valor), 2);
    if (Campo.tipo == db::TipoCampo::DataHora && !Valor.isNull())
        return formatoBR::data(Valor.toDateTime().date());
    return db::comoTexto(Valor);
}

}  // namespace

// Switches the window between the custom and the standard layout controls. Turning custom on
// empties the code and name, so a model must be chosen anew; turning it off empties the grid rows
// but leaves the header row as it was.
void TEtiquetasVolumeDigEmNf::PModeloPersonalizado(bool Ativo)
{
    for (const char* c : {"CodEtq", "MostraEtq", "BtConfgEtqNf"}) {
        v_.Mostrar(QLatin1String(c), Ativo);
        if (Ativo)
            v_.Habilitar(QLatin1String(c), true);
    }
    v_.Mostrar(QStringLiteral("ckEtiquetas"), !Ativo);
    if (Ativo) {
        v_.DefinirTexto(QStringLiteral("MostraEtq"), QString());
        v_.DefinirTexto(QStringLiteral("CodEtq"), QString());
    } else {
        PLimpaLinhasGradeEtiquetas();
    }
}

void TEtiquetasVolumeDigEmNf::rbEtqPersonClick()
{
    PModeloPersonalizado(true);
    // PModeloPersonalizado has just emptied CodEtq, so filtering stays off until a code is
    // entered; CodEtqChange then turns it on.
    v_.Habilitar(QStringLiteral("BtFiltrar"), !v_.Texto(QStringLiteral("CodEtq")).trimmed().isEmpty());
}

void TEtiquetasVolumeDigEmNf::rbEtqPadraoClick()
{
    PModeloPersonalizado(false);
    // PMontaColunasModelo picks the layout through personalizado(), so the radio must already have
    // changed when this handler runs.
    PMontaColunasModelo();
    v_.Habilitar(QStringLiteral("BtFiltrar"), true);
}

void TEtiquetasVolumeDigEmNf::BtConfgEtqNfClick()
{
    TMotorDigEmNf::Dialogos().ConfiguraEtiquetaNF(m_.Quadro().NivelAcesso(),
                                                  v_.Texto(QStringLiteral("CodEtq")).trimmed());
    // The dialog can change the models, so the list, the current model and the columns are all
    // read again. The model comes first because the columns are built from it.
    PCarregaModelosEtiqueta();
    PMontaColunasModelo();
}

void TEtiquetasVolumeDigEmNf::PCarregaModelosEtiqueta()
{
    modelosEtiqueta_.clear();
    // The list is filled before the view is told to refresh its models.
    modelosEtiqueta_ = digEmNf::ModelosEtiquetaNF(m_.Conexao());
    v_.AtualizarModelos();
    PLocalizaModeloEtiqueta();
}

void TEtiquetasVolumeDigEmNf::PLocalizaModeloEtiqueta()
{
    // Cleared first, so a failed lookup leaves no earlier model behind. With an empty CodEtq the
    // lookup returns the first model by name, so a set modeloAtual_ does not prove that the user
    // chose one; other methods therefore test CodEtq as well.
    modeloAtual_.reset();
    const QString codigo = v_.Texto(QStringLiteral("CodEtq")).trimmed();
    if (auto modelo = digEmNf::ModeloEtiquetaNF(m_.Conexao(), codigo))
        modeloAtual_ = TModelo{modelo->Codigo, modelo->Nome, modelo->Comando};
}

void TEtiquetasVolumeDigEmNf::CodEtqonchange()
{
    // Acts only after Enter (13), as recorded by FEtqVolKeyDown.
    if (ultimaTecla_ != 13)
        return;
    QString codigo = v_.Texto(QStringLiteral("CodEtq")).trimmed();
    if (codigo.isEmpty()) {
        v_.DefinirTexto(QStringLiteral("MostraEtq"), QString());
        return;
    }
    codigo = FStrZero(codigo, 3);
    // Written back before the lookup, because PLocalizaModeloEtiqueta reads the code from the
    // field and not from this variable.
    v_.DefinirTexto(QStringLiteral("CodEtq"), codigo);
    PLocalizaModeloEtiqueta();
    if (!modeloAtual_) {
        v_.DefinirTexto(QStringLiteral("MostraEtq"), QString());
        TMessageUtil::MostrarAlerta(QStringLiteral("Etiqueta não cadastrada."));
        v_.Focar(QStringLiteral("CodEtq"));
    } else {
        v_.DefinirTexto(QStringLiteral("MostraEtq"), modeloAtual_->Nome);
    }
    PMontaColunasModelo();
}

void TEtiquetasVolumeDigEmNf::CodEtqChange()
{
    // Rows read with the former model do not fit the new columns, so their text goes as soon as
    // the code changes.
    PLimpaLinhasGradeEtiquetas();
    PLocalizaModeloEtiqueta();
    PMontaColunasModelo();
    PLimpaLinhasGradeEtiquetas();
    v_.Habilitar(QStringLiteral("BtFiltrar"), !v_.Texto(QStringLiteral("CodEtq")).trimmed().isEmpty());
    v_.AtualizarGrade();
}

bool TEtiquetasVolumeDigEmNf::MostraEtqEnter() const
{
    // True when Enter is pressed with no code typed. It changes nothing and leaves the reaction to
    // the caller.
    return ultimaTecla_ == 13 && v_.Texto(QStringLiteral("CodEtq")).trimmed().isEmpty();
}

void TEtiquetasVolumeDigEmNf::MostraEtqClick(const QString& CodEtiq)
{
    if (CodEtiq.isEmpty())
        return;
    v_.DefinirTexto(QStringLiteral("CodEtq"), CodEtiq);
    // Called directly, so the model and columns follow the chosen code without waiting for a
    // change event from the view.
    CodEtqChange();
}

void TEtiquetasVolumeDigEmNf::PMontaColunasModelo()
{
    // The code is tested too, since an empty one still loads the first model. On this return the
    // grid keeps its current header.
    if (!modeloAtual_ || modeloAtual_->Comando.trimmed().isEmpty()
        || v_.Texto(QStringLiteral("CodEtq")).trimmed().isEmpty())
        return;
    const bool padrao = !personalizado();
    const auto r = padrao ? digEmNf::CamposEtiquetaPadrao(m_.Conexao())
                          : TConsultaModeloEtiqueta::Executar(m_.Conexao(), modeloAtual_->Comando, {}, {}, true);
    const QList<int> ordem = ordemCamposEtq(r);
    // The title of the mark column comes from no query, so it is kept while the rest of row 0 is
    // dropped. Replacing the row also removes titles left by a wider model.
    const QString marcar = gridNf_.Celula(0, 0);
    gridNf_.Celulas[0] = QStringList{marcar};
    // One extra column is for the mark and, in a custom model, a second one is for the label
    // count. Four fields give 5 columns in the standard layout and 6 in a custom one, where index
    // 5 holds the count.
    gridNf_.ColCount = static_cast<int>(ordem.size()) + (padrao ? 1 : 2);
    for (int i = 0; i < ordem.size(); ++i)
        gridNf_.DefinirCelula(i + 1, 0, cabecalhoCampoEtq(r.Campos[static_cast<size_t>(ordem[i])].nome));
    if (!padrao)
        gridNf_.DefinirCelula(gridNf_.ColCount - 1, 0, kColunaNumEtq);
    v_.AtualizarGrade();
}

void TEtiquetasVolumeDigEmNf::PFiltraNotasModelo()
{
    if (!modeloAtual_)
        return;
    QString condicao;
    QList<std::pair<QString, QVariant>> valores;
    const QString cliente = v_.Texto(QStringLiteral("CodClienteEtq")).trimmed();
    const QString numero = v_.Texto(QStringLiteral("NumNf")).trimmed();
    const QDate inicio = formatoBR::lerData(v_.Texto(QStringLiteral("Dataini")));
    const QDate fim = formatoBR::lerData(v_.Texto(QStringLiteral("DataFim")));
    // Each filter adds its text and its value together, so the parameter names in the condition
    // and in the list stay in step. A blank filter adds neither.
    if (!cliente.isEmpty()) {
        condicao += QStringLiteral(" AND NFSAIDC.CODCLIENTE = :PCODCLI ");
        valores.append({QStringLiteral("PCODCLI"), cliente});
    }
    if (!numero.isEmpty()) {
        condicao += QStringLiteral(" AND NFSAIDC.NUMNF = :PNUMNF ");
        valores.append({QStringLiteral("PNUMNF"), numero});
    }
    // The range needs both ends. BtFiltrarClick has already put wide limits in blank dates through
    // validaData, so a blank date does not drop the filter.
    if (inicio.isValid() && fim.isValid()) {
        condicao += QStringLiteral(" AND NFSAIDC.DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM ");
        valores.append({QStringLiteral("PDATAINI"), QDateTime(inicio, QTime(0, 0))});
        valores.append({QStringLiteral("PDATAFIM"), QDateTime(fim, QTime(0, 0))});
    }
    const auto r = TConsultaModeloEtiqueta::Executar(m_.Conexao(), modeloAtual_->Comando, condicao, valores, false);
    const QList<int> ordem = ordemCamposEtq(r);
    const int volumes = r.IndiceCampo(QStringLiteral("QTDVOLUMES"));
    // Keeps only the header row; the invoices are appended below it. The header must already match
    // this model, because only the cells are written here.
    gridNf_.DefinirLinhas(1);
    for (const auto& linha : r.Linhas) {
        // The first cell is the mark, which starts blank.
        QStringList celulas{QString()};
        for (int i : ordem)
            celulas << textoCampoEtq(r.Campos[static_cast<size_t>(i)], linha[static_cast<size_t>(i)]);
        // Pads the row to the header's width. With four fields the row has 5 cells and gets a
        // sixth for the label count.
        while (celulas.size() < gridNf_.ColCount)
            celulas << QString();
        // The label count starts as the invoice's volumes: 3 volumes suggest 3 labels. A value
        // that cannot be read as a number gives 0, and a model without QTDVOLUMES leaves the cell
        // blank.
        if (volumes >= 0 && gridNf_.ColCount > 0) {
            bool ok = false;
            const double v = linha[static_cast<size_t>(volumes)].toDouble(&ok);
            celulas[gridNf_.ColCount - 1] = formatoBR::numero(ok ? v : 0, 0);
        }
        gridNf_.Celulas.append(celulas);
    }
    gridNf_.Linha = 1;
    gridNf_.Coluna = 0;
    if (r.Linhas.isEmpty()) {
        // Brings back one blank row under the header, so the current row 1 exists.
        // BtLimparEtqClick then resets the window, and BtFiltrarClick stops when it finds row 1
        // blank.
        gridNf_.DefinirLinhas(2);
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foram encontrados dados para emissão de etiquetas."));
        BtLimparEtqClick();
        return;
    }
    v_.AtualizarGrade();
}

void TEtiquetasVolumeDigEmNf::PImprimeEtiquetasModelo()
{
    const QString codigo = v_.Texto(QStringLiteral("CodEtq")).trimmed();
    if (codigo.isEmpty() || !modeloAtual_) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Etiqueta não pode ficar em branco."));
        v_.Focar(QStringLiteral("CodEtq"));
        return;
    }
    // The printer reads the fields in the statement's own order: each
    // column goes back under the field whose header it carries.
    const auto r = TConsultaModeloEtiqueta::Executar(m_.Conexao(), modeloAtual_->Comando, {}, {}, true);
    const int campos = static_cast<int>(r.Campos.size());
    QList<int> origem;
    // Maps each field to the grid column with its header. For a SELECT of SERIE, NUMNF the grid
    // shows NUMNF in column 1 and SERIE in column 2, so origem becomes 2, 1. A field with no
    // matching header gets -1 and is sent as empty text.
    for (int i = 0; i < campos; ++i) {
        const QString titulo = cabecalhoCampoEtq(r.Campos[static_cast<size_t>(i)].nome);
        int coluna = -1;
        for (int c = 1; c < gridNf_.ColCount && coluna < 0; ++c)
            if (gridNf_.Celula(c, 0) == titulo)
                coluna = c;
        origem << coluna;
    }
    QList<QStringList> grade;
    // Starts at row 0, so the header goes along with the data. Each row sent holds the mark, the
    // fields in statement order and the grid's last column, which is campos + 2 cells.
    for (int l = 0; l < gridNf_.Linhas(); ++l) {
        QStringList celulas{gridNf_.Celula(0, l)};
        for (int c : origem)
            celulas << (c >= 0 ? gridNf_.Celula(c, l) : QString());
        celulas << gridNf_.Celula(gridNf_.ColCount - 1, l);
        grade << celulas;
    }
    TMotorDigEmNf::Dialogos().ImprimeGradeEtiquetas(grade, QStringLiteral("NFSAIDC"), 0, codigo);
}

bool TEtiquetasVolumeDigEmNf::FModeloInformado()
{
    if (!v_.Texto(QStringLiteral("CodEtq")).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("Etiqueta não pode ficar em branco."));
    v_.Focar(QStringLiteral("CodEtq"));
    return false;
}

bool TEtiquetasVolumeDigEmNf::FLinhaPreenchida(int Linha) const
{
    // Column 0 is left out: a mark alone does not make a row count as filled.
    for (int c = 1; c < gridNf_.ColCount; ++c)
        if (!gridNf_.Celula(c, Linha).trimmed().isEmpty())
            return true;
    return false;
}

void TEtiquetasVolumeDigEmNf::PLimpaLinhasGradeEtiquetas()
{
    // Empties the cells, marks included, but keeps the header, the number of rows and their
    // widths.
    for (int l = 1; l < gridNf_.Linhas(); ++l)
        for (QString& c : gridNf_.Celulas[l])
            c.clear();
}
