// The .xlsx writer of the program, over libxlsxwriter.
#include "platform/planilha.h"

#include <QFile>
#include <memory>
#include <stdexcept>
#include <xlsxwriter.h>

namespace planilha {

namespace {

std::runtime_error falha(const QString& Caminho, lxw_error Erro)
{
    return std::runtime_error(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                                  .arg(Caminho, QString::fromUtf8(lxw_strerror(Erro)))
                                  .toStdString());
}

}  // namespace

void gravarXlsx(const QString& Caminho, const QList<TAbaPlanilha>& Abas)
{
    const QByteArray arquivo = QFile::encodeName(Caminho);
    lxw_workbook* livro = workbook_new(arquivo.constData());
    if (!livro)
        throw std::runtime_error(QStringLiteral("Não foi possível criar a planilha %1.").arg(Caminho).toStdString());
    for (const TAbaPlanilha& aba : Abas) {
        const QByteArray nome = aba.Nome.left(31).toUtf8();
        lxw_worksheet* folha = workbook_add_worksheet(livro, nome.isEmpty() ? nullptr : nome.constData());
        if (!folha) {
            workbook_close(livro);
            QFile::remove(Caminho);
            throw std::runtime_error(
                QStringLiteral("Nome de aba inválido na planilha %1: %2").arg(Caminho, aba.Nome).toStdString());
        }
        lxw_row_t linha = 0;
        for (const QStringList& celulas : aba.Linhas) {
            lxw_col_t coluna = 0;
            for (const QString& texto : celulas) {
                if (!texto.isEmpty())
                    worksheet_write_string(folha, linha, coluna, texto.toUtf8().constData(), nullptr);
                ++coluna;
            }
            ++linha;
        }
    }
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw falha(Caminho, erro);
}

}  // namespace planilha
