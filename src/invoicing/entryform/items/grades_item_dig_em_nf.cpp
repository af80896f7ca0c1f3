#include "invoicing/entryform/items/grades_item_dig_em_nf.h"

#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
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

namespace {
QList<QPair<QString, QString>> linhasDaLista(const QStringList& Lista)
{
    QList<QPair<QString, QString>> r;
    for (const QString& l : Lista)
        r.append({l, l});
    return r;
}
}  // namespace

void TGradesItemDigEmNf::btGradeSubClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("GBItems"), false);
    comboSalvo_ = v.Texto(QStringLiteral("ComboGrade"));
    codigo1_.clear();
    descricao1_.clear();
    codigo2_.clear();
    descricao2_.clear();
    PMontaSub(v.Texto(QStringLiteral("CodProd")).trimmed());
    v.DefinirLista(QStringLiteral("Lista1"), linhasDaLista(Lista1));
    v.DefinirLista(QStringLiteral("Lista2"), linhasDaLista(Lista2));
    v.Mostrar(QStringLiteral("gbGrade"), true);
    v.Focar(QStringLiteral("Lista1"));
}

void TGradesItemDigEmNf::ListaEscolhida(const QString& Lista)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString escolhida = v.Texto(Lista);
    if (escolhida.isEmpty()) {
        v.Focar(Lista);
        return;
    }
    const qsizetype separador = escolhida.lastIndexOf(QStringLiteral(" - "));
    const QString descricao = separador < 0 ? escolhida : escolhida.left(separador);
    const QString codigo = separador < 0 ? QString() : escolhida.mid(separador + 3);
    if (Lista == QLatin1String("Lista1")) {
        codigo1_ = codigo;
        descricao1_ = descricao;
    } else {
        codigo2_ = codigo;
        descricao2_ = descricao;
    }
    v.DefinirTexto(QStringLiteral("ComboGrade"),
                   codigo1_ + codigo2_ + QStringLiteral(" - ") + descricao1_ + QLatin1Char(' ') + descricao2_);
}

void TGradesItemDigEmNf::Lista1Exit(const QString& Lista)
{
    if (m_.UltimaTecla == 13)
        ListaEscolhida(Lista);
}

void TGradesItemDigEmNf::btCancelSubClick(bool Ok)
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("GBItems"), true);
    if (!Ok) {
        v.DefinirTexto(QStringLiteral("ComboGrade"), comboSalvo_);
        v.Focar(QStringLiteral("ComboGrade"));
    } else if (FGradeExit2()) {
        v.Focar(QStringLiteral("Quantidade"));
    }
    v.Mostrar(QStringLiteral("gbGrade"), false);
}

void TGradesItemDigEmNf::ComboGradeExit()
{
    if (m_.UltimaTecla == 13)
        FGradeExit2();
}

bool TGradesItemDigEmNf::FSaldoConsignacao(const QString& CodEmpresa, const QString& CodProd, double& Saldo,
                                           const QString& CodGrade)
{
    const TCdoperc* op = m_.CdOperc ? &*m_.CdOperc : nullptr;
    const auto sim = [](const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); };
    if (!op || !(sim(op->GetFaturamentoconsignacao()) || sim(op->GetDevconsig()) || sim(op->GetDevconsignaovend())))
        return false;
    IVisaoDigEmNf& v = m_.Visao();
    const bool aoFornecedor = sim(op->GetDevconsignaovend());
    QString sql = QStringLiteral(
        "SELECT M.TIPOMOV, M.QUANTIDADE FROM CONSIGNACAO C JOIN MVCONSIGNACAO M ON M.IDCONSIGNACAO = C.IDCONSIGNACAO "
        "WHERE C.TIPOAGENTE = :T AND C.CODIGOAGENTE = :A AND C.CODPROD = :P AND C.CODGRADE = :G AND "
        "COALESCE(C.SITUACAO, '') <> '2'");
    QList<QPair<QString, QVariant>> valores{
        {QStringLiteral("T"), aoFornecedor ? QStringLiteral("F") : QStringLiteral("C")},
        {QStringLiteral("A"), aoFornecedor ? m_.CodFornecCliente : v.Texto(QStringLiteral("CodCliente")).trimmed()},
        {QStringLiteral("P"), CodProd},
        {QStringLiteral("G"), CodGrade}};
    if (!CodEmpresa.isEmpty()) {
        sql += QStringLiteral(" AND C.CODEMPRESA = :E");
        valores.append({QStringLiteral("E"), CodEmpresa});
    }
    if (!v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty()) {
        sql += QStringLiteral(" AND C.DOCUMENTO = :D");
        valores.append({QStringLiteral("D"), m_.DocumentoDevolvido});
    }
    double saldo = 0;
    for (const QVariantHash& mv : itensDigEmNf::todasLinhas(m_.Conexao(), sql, valores)) {
        const QString tipo = mv.value(QStringLiteral("TIPOMOV")).toString().trimmed();
        const double q = mv.value(QStringLiteral("QUANTIDADE")).toDouble();
        saldo += (tipo == QLatin1String("01") || tipo == QLatin1String("05")) ? q : -q;
    }
    if (aoFornecedor) {
        const double estoque = itensDigEmNf::linhaUnica(m_.Conexao(),
                                                        QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODEMPRESA = "
                                                                       ":E AND CODPROD = :P AND CODGRADE = :G"),
                                                        {{QStringLiteral("E"), sessaoAtual::codigoFilial()},
                                                         {QStringLiteral("P"), CodProd},
                                                         {QStringLiteral("G"), CodGrade}})
                                   .value(QStringLiteral("ESTOQUE"))
                                   .toDouble();
        if (FArredondaFormato(6, estoque) < FArredondaFormato(6, saldo))
            saldo = estoque;
    }
    Saldo = saldo;
    return true;
}

bool TGradesItemDigEmNf::FGradeExit2()
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    if (m_.Produto.value(QStringLiteral("CODPROD")).toString().trimmed() != codProd)
        m_.Produto = itensDigEmNf::linhaUnica(cn, QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                                              {{QStringLiteral("PCODPROD"), codProd}});
    const int tipoGrade = m_.Produto.value(QStringLiteral("GRADE")).toInt();
    if (tipoGrade <= 0)
        return true;
    const QString combo = v.Texto(QStringLiteral("ComboGrade")).trimmed();
    if (combo.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Grade não pode ficar em branco."));
        if (const QStringList entradas = v.Itens(QStringLiteral("ComboGrade")); !entradas.isEmpty())
            v.DefinirTexto(QStringLiteral("ComboGrade"), entradas.first());
        v.Focar(QStringLiteral("ComboGrade"));
        return false;
    }
    m_.GradeAtual = combo.left(4).rightJustified(4, QLatin1Char('0'));
    if (itensDigEmNf::linhaUnica(cn,
                                 QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G "
                                                "AND ATIVA = :A"),
                                 {{QStringLiteral("P"), codProd},
                                  {QStringLiteral("G"), m_.GradeAtual},
                                  {QStringLiteral("A"), QStringLiteral("S")}})
            .isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esta composição de grade não existe."), nullptr,
                                    QStringLiteral("Atenção"));
        if (v.Visivel(QStringLiteral("gbGrade")))
            v.Focar(QStringLiteral("Lista1"));
        else if (v.Habilitado(QStringLiteral("ComboGrade")))
            v.Focar(QStringLiteral("ComboGrade"));
        return false;
    }
    double saldo = 0;
    if (FSaldoConsignacao(QString(), codProd, saldo, m_.GradeAtual) && saldo <= 0) {
        const TCdoperc& op = *m_.CdOperc;
        QString texto = QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação com esse "
                                       "cliente.");
        if (op.GetDevconsignaovend().trimmed() == QLatin1String("S"))
            texto = QStringLiteral("Este produto não possui nenhuma quantidade consignada disponível com esse "
                                   "fornecedor.");
        else if (!v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
            texto = QStringLiteral("Este produto não possui nenhuma quantidade disponível em consignação para esse "
                                   "pedido de devolução.");
        TMessageUtil::MostrarAlerta(texto);
        v.DefinirTexto(QStringLiteral("CodProd"), QString());
        v.Focar(QStringLiteral("CodProd"));
        return false;
    }
    if (!m_.Itens().FItemDaGrade(m_.GradeAtual) || m_.OpcaoItem == QLatin1String("E"))
        return false;
    if (tipoGrade == 2 && v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
        m_.GradeAtual = QStringLiteral("0000");
    if (v.Focado() != QLatin1String("BtOkItem")) {
        const bool temEstoque = m_.GravacaoCab().FLocalizaCompProd(sessaoAtual::codigoFilial(),
                                                                    digEmNf::CodProd(codProd),
                                                                    digEmNf::CodGrade(m_.GradeAtual));
        v.DefinirTexto(QStringLiteral("EstoqueAtual"),
                       formatoBR::numero(temEstoque ? m_.RegrasItem().FEstoqueDisponivel(false) : 0, 2));
        if (m_.OpcaoItem == QLatin1String("I"))
            v.DefinirTexto(QStringLiteral("PrecoNf"),
                           formatoBR::numero(m_.RegrasItem().FPrecoPadrao(false, codProd, combo.left(4)), 2));
    }
    m_.Tributos().PConsultaParceiroTributario();
    return true;
}
