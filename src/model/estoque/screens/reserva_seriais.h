#pragma once

#include "core/screens/frm_basico.h"
#include "model/estoque/seriais_documento_bo.h"
#include "model/estoque/series/informacoes_pedido.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class TClientDataSet;
class TColContser;
class TContser;
class TRadioGroup;
class TSQLConnection;

// "Reserva de Seriais": the serial numbers that go with one document item.
// It offers the product's serials in stock that are free for the item (or
// those already chosen, or those linked to an imported order), lets the
// clerk mark as many as the item's quantity, by hand, automatically or by
// typing or reading numbers, checks each typed number, and puts the chosen
// ones into the caller's data set (field "serial", and "CodProd" for a
// pre-sale). The caller stores them; the dialog writes nothing to the
// database. It reads on the connection given, the one the caller's
// transaction lives on, so that the caller's uncommitted rows count.
class TFReservaSeriais : public TFrmBasico {
    Q_OBJECT
public:
    // Modes: 0 and 4 choose from the free serials; 3 shows the item's
    // chosen serials, unchanged; 5 shows those linked to an imported order
    // (4 when there are none).
    explicit TFReservaSeriais(TSQLConnection* Conexao = nullptr, QWidget* Pai = nullptr);
    ~TFReservaSeriais() override;

    // True after OK with the data set holding the marked serials (left as
    // it was when none is marked); false when the dialog could not open,
    // was cancelled or the marks did not fit a transfer's quantity.
    bool FSelecionaSeriais(TClientDataSet& SeriaisSel, const QString& CodEmpresa, const QString& TipoPedido,
                           const QString& CodPedido, const QString& CodProduto, int IdItem, int Quantidade);
    bool FSelecionaSeriaisProduto(TClientDataSet& SeriaisSel, const TInformacoesProduto& Informacoes, int Modo);
    bool FSelecionaSeriaisPedidos(TClientDataSet& SeriaisSel, const TInformacoesProduto& Informacoes, int Modo,
                                  const TColecaoInformacoesPedido& Pedidos);
    // False when the last search of serials linked to an imported order
    // found none.
    bool FSeriaisVinculados() const { return seriaisVinculados_; }

    // Makes this dialog the picker the serial-entry dialogs open: captioned
    // as the caller asks, it offers the free serials on the main connection.
    static void Registrar();

    int Modo = 0;

    QTableWidget* SgSeriais;
    QLineEdit* EPedido;
    QLineEdit* EProduto;
    QLineEdit* EQuant;
    TRadioGroup* RdSelecionar;
    QPushButton* BtOk;
    QPushButton* BtCancel;
    QPushButton* BtDesmarcar;
    QPushButton* BtProcessar;

    int Marcados() const;
    // A double click or the space bar on the row.
    void AlternaMarca(int Linha);
    void BtDesmarcarClick();
    void BtProcessarClick();
    void RdSelecionarClick();
    // Enter on a typed serial in reader mode.
    void EntradaLeitor();
    bool FValidaLinha(int Linha);
    void BtOkClick();

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    bool FProdutoControlaSerie();
    bool FCarregaSeriaisDisponiveis();
    bool FCarregaSeriaisVinculados();
    void PPreencheGrade();
    void preencheDoDataSet();
    bool FValidaSituacaoSerial(const TContser& Serial, const QString& Numero);
    void habilitaEdicao(bool Editar);
    QString celula(int Linha, int Coluna) const;
    void defineCelula(int Linha, int Coluna, const QString& Texto);
    void limpaGrade();
    void gravaDataSet(TClientDataSet& SeriaisSel);

    TSQLConnection* conexao_;
    TSeriaisDocumentoBO seriais_;
    TClientDataSet* seriaisSel_ = nullptr;
    TColecaoInformacoesPedido pedidos_;
    TInformacoesProduto informacoes_;
    QString descricao_;
    QString controleSerieProduto_;
    QList<TSeriaisDocumentoBO::TSerial> ofertados_;
    // The product's CONTSER rows of the branch by serial, and its serials in
    // SERIALBLOQ, read once per OK.
    std::optional<QHash<QString, QList<const TContser*>>> situacoes_;
    std::unique_ptr<TColContser> linhasSituacao_;
    std::optional<QSet<QString>> bloqueados_;
    bool seriaisVinculados_ = true;
    bool falhaContagem_ = false;  // the last row check failed on the count of marks
};
