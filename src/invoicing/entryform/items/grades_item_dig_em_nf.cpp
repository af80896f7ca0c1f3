#include "invoicing/entryform/items/grades_item_dig_em_nf.h"

#include "invoicing/entryform/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QSet>
#include <algorithm>

void TGradesItemDigEmNf::PMontaGrade(const QString& CodProd, int TipoGrade)
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const auto grades = itensDigEmNf::todasLinhas(
        cn, QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND ATIVA = 'S' ORDER BY CODGRADE"),
        {{QStringLiteral("P"), CodProd}});
    struct TLinhaGrade {
        QString codigo, descricao;
    };
    QList<TLinhaGrade> linhas;
    for (const QVariantHash& g : grades) {
        const QString codigo = g.value(QStringLiteral("CODGRADE")).toString();
        QString descricao;
        if (TipoGrade == 1 || TipoGrade == 2) {
            descricao = itensDigEmNf::linhaUnica(cn, QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G"),
                                                 {{QStringLiteral("G"), codigo}})
                            .value(QStringLiteral("DESCRICAO"))
                            .toString()
                            .trimmed();
        } else if (TipoGrade == 3) {
            const auto partes = itensDigEmNf::todasLinhas(
                cn,
                QStringLiteral("SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :S1 AND "
                               "TIPODIVISAO = 1 UNION SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE "
                               "CODSUBGRADE = :S2 AND TIPODIVISAO = 2 ORDER BY 1"),
                {{QStringLiteral("S1"), codigo.left(2)}, {QStringLiteral("S2"), codigo.mid(2, 2)}});
            QStringList d;
            for (const QVariantHash& p : partes)
                d << p.value(QStringLiteral("DESCSUBGRADE")).toString().trimmed();
            descricao = d.join(u' ');
        }
        linhas.append({codigo, descricao});
    }
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    if (parafat && parafat->GetOrdemExibicaoGrade() == 1)
        std::stable_sort(linhas.begin(), linhas.end(),
                         [](const TLinhaGrade& a, const TLinhaGrade& b) { return a.descricao < b.descricao; });
    QList<QPair<QString, QString>> lista;
    for (const TLinhaGrade& l : linhas)
        lista.append({l.codigo, l.codigo + QStringLiteral(" - ") + l.descricao});
    v.DefinirLista(QStringLiteral("ComboGrade"), lista);
    const bool editando = m_.OpcaoItem == QLatin1String("I") || m_.OpcaoItem == QLatin1String("A")
                          || m_.OpcaoItem == QLatin1String("E");
    v.Habilitar(QStringLiteral("lbGrade"), editando);
    v.Habilitar(QStringLiteral("ComboGrade"), editando);
    if (editando)
        v.Habilitar(QStringLiteral("btGradeSub"), TipoGrade == 3);
}

void TGradesItemDigEmNf::PMontaSub(const QString& CodProd)
{
    Lista1.clear();
    Lista2.clear();
    TSQLConnection* cn = m_.Conexao();
    QSet<QString> primeiras, segundas;
    for (const QVariantHash& g : itensDigEmNf::todasLinhas(
             cn, QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND ATIVA = 'S' ORDER BY CODGRADE"),
             {{QStringLiteral("P"), CodProd}})) {
        const QString codigo = g.value(QStringLiteral("CODGRADE")).toString();
        primeiras.insert(codigo.left(2));
        segundas.insert(codigo.mid(2, 2));
    }
    for (int tipo = 1; tipo <= 2; ++tipo) {
        const QSet<QString>& metades = tipo == 1 ? primeiras : segundas;
        QStringList& lista = tipo == 1 ? Lista1 : Lista2;
        for (const QVariantHash& s : itensDigEmNf::todasLinhas(
                 cn, QStringLiteral("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :PTIPO"),
                 {{QStringLiteral("PTIPO"), tipo}})) {
            const QString codigo = s.value(QStringLiteral("CODSUBGRADE")).toString().trimmed();
            if (metades.contains(codigo))
                lista << s.value(QStringLiteral("DESCSUBGRADE")).toString().trimmed() + QStringLiteral(" - ") + codigo;
        }
        lista.sort();
    }
}
