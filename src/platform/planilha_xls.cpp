#include "platform/planilha.h"

#include <QFile>
#include <cmath>
#include <freexl.h>
#include <stdexcept>

namespace {

class PlanilhaXls : public IPlanilha {
public:
    explicit PlanilhaXls(const void* Handle) : handle_(Handle) {}
    ~PlanilhaXls() override { freexl_close(handle_); }
    PlanilhaXls(const PlanilhaXls&) = delete;
    PlanilhaXls& operator=(const PlanilhaXls&) = delete;

    QString Celula(const QString& Endereco) override
    {
        unsigned linha = 0;
        unsigned coluna = 0;
        if (!planilha::endereco(Endereco, linha, coluna) || coluna > 0xFFFF)
            return {};
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, linha, static_cast<unsigned short>(coluna), &v) != FREEXL_OK)
            return {};
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            // Codes typed as numbers read as the digits the user sees.
            if (std::floor(v.value.double_value) == v.value.double_value && std::fabs(v.value.double_value) < 1e15)
                return QString::number(static_cast<qint64>(v.value.double_value));
            return QString::number(v.value.double_value, 'g', 15);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(v.value.text_value).trimmed();
        default:
            return {};
        }
    }

private:
    const void* handle_;
};

}  // namespace

namespace planilha {

bool endereco(const QString& Endereco, unsigned& Linha, unsigned& Coluna)
{
    const QString e = Endereco.trimmed().toUpper();
    qsizetype i = 0;
    unsigned coluna = 0;
    while (i < e.size() && e[i] >= u'A' && e[i] <= u'Z') {
        coluna = coluna * 26 + static_cast<unsigned>(e[i].unicode() - u'A' + 1);
        if (coluna > 0xFFFF)
            return false;
        ++i;
    }
    if (i == 0 || i == e.size())
        return false;
    bool ok = false;
    const uint linha = e.mid(i).toUInt(&ok);
    if (!ok || linha == 0)
        return false;
    Linha = linha - 1;
    Coluna = coluna - 1;
    return true;
}

std::unique_ptr<IPlanilha> abrirXls(const QString& Caminho)
{
    const void* handle = nullptr;
    const QByteArray caminho = QFile::encodeName(Caminho);
    const int r = freexl_open(caminho.constData(), &handle);
    if (r != FREEXL_OK) {
        if (handle)
            freexl_close(handle);
        throw std::runtime_error(
            QStringLiteral("Não foi possível abrir a planilha (código %1).").arg(r).toStdString());
    }
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
        freexl_close(handle);
        throw std::runtime_error(QStringLiteral("A planilha não tem folha de dados.").toStdString());
    }
    return std::make_unique<PlanilhaXls>(handle);
}

}  // namespace planilha
